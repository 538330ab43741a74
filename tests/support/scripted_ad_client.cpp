/*
 * Queues every load as a pair of functions, and the test answers by calling fill or fail on an
 * entry.
 */
#include "support/scripted_ad_client.h"

namespace recollect {

std::shared_ptr<BannerView> ScriptedAdClient::CreateBanner(const std::string& unitId,
                                                           AdSize /*size*/,
                                                           AdPosition /*position*/) {
  auto banner = std::make_shared<ScriptedAd>();
  // The view is held weakly, because the banner owns this function and would otherwise keep itself
  // alive.
  banner->onLoad = [this, unitId, view = std::weak_ptr(banner)](const auto& request, auto answer) {
    const auto fill = [answer, view] {
      answer(std::nullopt);
      return view;
    };
    loads.push_back({unitId, request, fill, [answer] { answer("no fill"); }});
  };
  return banner;
}

void ScriptedAdClient::Load(FullScreenKind /*kind*/, const std::string& unitId,
                            const AdRequest& request, LoadAnswer answer) {
  const auto fill = [answer] {
    // Only the receiver of the answer can keep the ad; if it does not, the returned pointer has
    // already expired.
    const auto ad = std::make_shared<ScriptedAd>();
    answer(ad, "");
    return std::weak_ptr(ad);
  };
  loads.push_back({unitId, request, fill, [answer] { answer(nullptr, "no fill"); }});
}

}  // namespace recollect
