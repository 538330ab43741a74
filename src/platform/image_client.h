// Pictures from the web.
#pragma once

#include <functional>
#include <string>

namespace recollect {

class ImageClient {
 public:
  virtual ~ImageClient() = default;

  /// Answers with the name of a sprite that shows the picture at an http(s) address, or with ""
  /// when it cannot be had. Asking for an address again is cheap.
  virtual void Load(const std::string& url,
                    std::function<void(const std::string& sprite)> done) = 0;
};

}  // namespace recollect
