// Notices when the main thread stops responding.
#pragma once

#include <functional>
#include <string>

namespace recollect {

class NotRespondingDetector {
 public:
  /// Both are called on the main thread, and so only once it responds again.
  struct Listener {
    std::function<void(const std::string& description)> detected;
    std::function<void(const std::string& text)> diagnostic;
  };

  virtual ~NotRespondingDetector() = default;

  virtual void Create(Listener listener) = 0;
  /// May be called again.
  virtual void Start() = 0;
  /// Blocks the main thread for long enough to be noticed, to try the detector.
  virtual void ForceANR() = 0;
};

}  // namespace recollect
