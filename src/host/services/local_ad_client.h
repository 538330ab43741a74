// The first ad network, served from this machine. Like a real one it calls back from another
// thread, and it has no ads for a player who has withdrawn their consent.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ad_client.h"
#include "platform/host.h"

namespace recollect {

class LocalAdClient : public AdClient {
 public:
  explicit LocalAdClient(Host& host) : host_(host) {}

  std::string Version() const override;
  /// Its cards are the same for everyone, and it mediates no other network.
  void Configure(const AdRequestConfiguration& /*configuration*/) override {}
  void SetDataProcessingOptions(const std::vector<std::string>& /*options*/, int /*country*/,
                                int /*state*/) override {}
  void Start(std::function<void()> onStarted) override;

  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override;
  void Load(FullScreenKind kind, const std::string& unitId, const AdRequest& request,
            LoadAnswer answer) override;

 private:
  AdResponseInfo NextResponse(const std::string& unitId);

  Host& host_;
  int responses_ = 0;
};

}  // namespace recollect
