// A desktop has no store dialog to rate in, and says so; the game then opens the store's page.
#pragma once

#include <utility>

#include "platform/host.h"
#include "platform/review_client.h"

namespace recollect {

class LocalReview : public ReviewClient {
 public:
  explicit LocalReview(Host& host) : host_(host) {}

  void RequestReviewFlow(std::function<void(std::optional<std::string>)> done) override {
    host_.Post([done = std::move(done)] { done(std::nullopt); });
  }

  void LaunchReviewFlow(const std::string& /*ticket*/, std::function<void(bool)> done) override {
    host_.Post([done = std::move(done)] { done(false); });
  }

 private:
  Host& host_;
};

}  // namespace recollect
