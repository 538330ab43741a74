// What the service does with the reports of its adapters.

#include "ads/ad_requests.h"
#include "ads/ads_manager.h"
#include "ads/ads_network.h"
#include "ads/format_traits.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace recollect {

void AdsManager::Log(const std::string& text, AdFormat context, bool writeToLog) {
  if (writeToLog) WriteLog(LogLevel::Info, text);
  OnLogSent.Raise(text, context);
}

void AdsManager::AdOnPaidEvent(const AdCallbackInfo& info, const AdRevenueData& data) {
  Log("[OnPaidEvent]:" + info.Display());
  OnPaidEvent.Raise(data);
}

void AdsManager::OnAdEvent(AdFormat format, AdEvent event, const AdCallbackInfo& info) {
  const FormatTraits& traits = TraitsOf(format);
  Log(fmt::format("[{}.{}{}", traits.tag, traits.events.at(static_cast<std::size_t>(event)),
                  info.Display()),
      format);
  switch (event) {
    case AdEvent::Loaded: OnLoaded(format); break;
    case AdEvent::FailedToLoad: OnFailedToLoad(format); break;
    case AdEvent::Shown:
      // A full-screen ad counts as showing since it was asked for. Should this report come after
      // its end, it must not bring it back: nothing would end it again.
      if (format == AdFormat::BANNER || format == AdFormat::NATIVE_AD) showing_[format] = true;
      break;
    case AdEvent::FailedToShow: OnFailedToShow(format); break;
    case AdEvent::Impression: (this->*traits.impression).Raise(); break;
    case AdEvent::Clicked:
      if (format != AdFormat::REWARDED) appPausedInternally_ = true;
      (this->*traits.clicked).Raise();
      break;
    case AdEvent::Closed: OnClosed(format); break;
    case AdEvent::EarnedReward:
      // A copy, because the callback may show another ad and so replace itself.
      if (const auto reward = rewardedCallback_) reward();
      OnRewardEarned.Raise();
      break;
  }
}

void AdsManager::OnLoaded(AdFormat format) {
  requests_->NoteLoaded(format);
  if (format == AdFormat::BANNER) showing_[format] = hasToShowBanner_;
  (this->*TraitsOf(format).loaded).Raise();
  if (format == AdFormat::BANNER) {
    if (hasToShowBanner_) {
      GetNetwork(format).SystemShow(format);
      OnBannerShown.Raise();
    } else {
      GetNetwork(format).SystemHideBanner();
    }
  }
  requests_->End(format);
}

void AdsManager::OnFailedToLoad(AdFormat format) {
  const bool wasAskedFor = requests_->End(format);
  if (format != AdFormat::BANNER) {
    // A stray failure would arm a second check, which would then run, and log, every frame.
    if (wasAskedFor) requests_->RegisterUpdateRequest(format);
    return;
  }
  if (!IsAdLoaded(format)) showing_[format] = false;
  OnBannerFailedToLoad.Raise();
}

void AdsManager::OnFailedToShow(AdFormat format) {
  const bool wasShowing = std::exchange(showing_[format], false);
  if (format == AdFormat::BANNER || !wasShowing) return;
  silenceWatches_[format].Stop();
  // The pause that the ad was going to cause will not come.
  appPausedInternally_ = false;
  if (format == AdFormat::INTERSTITIAL) OnInterstitialFailedToShow.Raise();
  requests_->RegisterUpdateRequest(format);
}

void AdsManager::OnClosed(AdFormat format) {
  const FormatTraits& traits = TraitsOf(format);
  if (traits.pacesFullScreenAds) lastTimeFullScreenAdShown_ = RealTime();
  const bool wasShowing = std::exchange(showing_[format], false);
  if (format == AdFormat::BANNER || !wasShowing) return;
  silenceWatches_[format].Stop();
  (this->*traits.closed).Raise();
  requests_->RegisterUpdateRequest(format);
}

}  // namespace recollect
