// Push messages, and the token that addresses them to this installation.
#pragma once

#include <functional>
#include <string>

namespace recollect {

struct PushMessage {
  std::string from;
  std::string body;
};

class PushClient {
 public:
  virtual ~PushClient() = default;

  /// Replaces the listener before it.
  virtual void Listen(std::function<void(const PushMessage&)> received) = 0;
  virtual void RequestToken(std::function<void(const std::string&)> done) = 0;
};

}  // namespace recollect
