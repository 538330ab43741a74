/*
 * Gives adapters their shared behaviour: the one-time start signal, the shutdown, the banner's
 * height and a logged error for each operation they do not override.
 */
#include "ads/ads_network.h"

#include <utility>

#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/clients.h"
#include "platform/display.h"
#include "platform/host.h"

namespace recollect {
namespace {

constexpr PerFormat<std::string_view> kOperationEndings = {
    {"Banner", "Interstitial", "Rewarded", "RewardedInterstitial", "AppOpenAd", "NativeAd"}};

}  // namespace

AdScreen MeasureAdScreen() {
  // A measure supplied by the clients goes before the display's own figures.
  if (const auto& measure = TheHost().clients().adScreen) return measure();
  const Display& display = TheHost().display();
  return {display.PixelSize(), display.Dpi()};
}

void AdsNetwork::OnSDKInitializedEvent() {
  // Set before the signal is raised, so subscribers already see the client as started. The
  // exchange empties the signal first, which is why they are called just once.
  isSDKInitialized_ = true;
  std::exchange(OnSDKInitialized, {}).Raise();
}

void AdsNetwork::UnsubscribeAllEvents() { OnSDKInitialized = {}; }

void AdsNetwork::SystemCreate(AdFormat format) { LogMissing("Create", format); }
void AdsNetwork::SystemShow(AdFormat format) { LogMissing("Show", format); }
void AdsNetwork::SystemDestroy(AdFormat format) { LogMissing("Destroy", format); }
void AdsNetwork::SystemHideBanner() { LogMissing("Hide", AdFormat::BANNER); }

void AdsNetwork::RegisterNativeAdResources(const NativeAdDisplayObjects& /*displayObjects*/) {
  LogMissing("RegisterNativeAdResources");
}

std::shared_ptr<NativeAdResources> AdsNetwork::RetrieveNativeAdResources() {
  LogMissing("RetrieveNativeAdResources");
  return nullptr;
}

void AdsNetwork::ShutDown() {
  // A client that never started has no ads to destroy, and its subscribers stay.
  if (!isSDKInitialized_) return;
  DestroyAllAdFormats();
  UnsubscribeAllEvents();
}

float AdsNetwork::GetBannerHeight() const {
  const AdScreen screen = MeasureAdScreen();
  // Turns dp into pixels, then into a share of the height. At 160 dp to the inch, 50 dp on a 320
  // dpi screen is 100 pixels, or 0.05 of 2000.
  return screen.dpi / kDpPerInch * static_cast<float>(GetDP()) / screen.pixelSize.y;
}

void AdsNetwork::LogMissing(std::string_view operation, AdFormat format) const {
  LogError("{} does not implement {}{}", NameOf(NetworkName()), operation,
           format == AdFormat::NONE ? "" : kOperationEndings[format]);
}

}  // namespace recollect
