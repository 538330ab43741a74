// The store's own dialog for rating the app without leaving it.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace recollect {

class ReviewClient {
 public:
  virtual ~ReviewClient() = default;

  /// Answers with the ticket that launches the dialog, or with nothing after an error.
  virtual void RequestReviewFlow(std::function<void(std::optional<std::string> ticket)> done) = 0;
  /// Answers when the flow is over. A flow can succeed without having shown a dialog.
  virtual void LaunchReviewFlow(const std::string& ticket,
                                std::function<void(bool succeeded)> done) = 0;
};

}  // namespace recollect
