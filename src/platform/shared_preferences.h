// Texts that the app shares with the service clients that run inside it.
#pragma once

#include <string>

namespace recollect {

class SharedPreferences {
 public:
  virtual ~SharedPreferences() = default;

  virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
  virtual void SaveString(const std::string& key, const std::string& value) = 0;
};

}  // namespace recollect
