// Progress and settings: whole numbers, fractions and texts under text keys.
#pragma once

#include <string>
#include <string_view>

namespace recollect {

/// A key that is absent, or holds another type, reads as the fallback. Changes last only once
/// they are saved.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  /// A save that fails is logged and tried again by the next one.
  virtual void Save() = 0;
};

}  // namespace recollect
