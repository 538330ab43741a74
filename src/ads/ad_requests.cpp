/*
 * Turns the need for an ad into loads that run one at a time. A registered format is checked
 * whenever `RunChecks` raises the signal; once its check passes, it drops its subscription and
 * joins `queue_`, whose front is the running load. `End` takes that front away and starts the
 * next, so the formats behind it wait until the running load has been reported as ended.
 */
#include "ads/ad_requests.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "ads/ads_manager.h"
#include "ads/ads_network.h"
#include "ads/format_traits.h"
#include "ads/native_ads.h"
#include "engine/date.h"
#include "engine/runtime.h"

namespace recollect {
namespace {

constexpr double kAppOpenAdMaxHoursLoaded = 4;
constexpr double kSecondsPerHour = 3600;

}  // namespace

AdRequests::AdRequests(AdsManager& ads) : ads_(ads) {
  // Backdated by one gap: at a clock of 0 the gap is already 5 seconds, enough for a format whose
  // gap is not strict.
  lastTimeAdRequested_.values.fill(-kTimeBetweenAdRequests);
}

void AdRequests::RegisterUpdateRequest(AdFormat format) {
  OnUpdateRequestCheck.Subscribe(checkOwners_[format], [this, format] { UpdateRequest(format); });
}

double AdRequests::SecondsUntilChecksMatter() const {
  // A strict gap is only over once it has been passed.
  constexpr double kPastTheGap = 0.001;
  if (!OnUpdateRequestCheck.HasSubscribers()) return std::numeric_limits<double>::infinity();
  double soonest = std::numeric_limits<double>::infinity();
  for (const AdFormat format : kAdFormats) {
    const double gapLeft = kTimeBetweenAdRequests - (RealTime() - lastTimeAdRequested_[format]);
    // A gap with exactly 0 left still counts, because a strict format has to wait until it is
    // passed. A format asked for 3 seconds ago gives 2.001.
    if (gapLeft >= 0) soonest = std::min(soonest, gapLeft + kPastTheGap);
  }
  const double ageLeft = kAppOpenAdMaxHoursLoaded * kSecondsPerHour -
                         static_cast<double>(UnixSecondsNow() - appOpenAdLoadTime_);
  // A load time of 0 means that no opening ad has been loaded yet.
  if (appOpenAdLoadTime_ > 0 && ageLeft > 0) soonest = std::min(soonest, ageLeft);
  return soonest;
}

void AdRequests::UpdateRequest(AdFormat format) {
  const FormatTraits& traits = TraitsOf(format);
  const AdPhase phase = ads_.CurrentAdPhase();
  if (phase == AdPhase::NO_ADS && !traits.requestedInNoAdsPhase) return;
  const float gap = RealTime() - lastTimeAdRequested_[format];
  // At exactly 5 seconds a strict format still waits, while the others may go ahead.
  if (traits.strictRequestGap ? gap <= kTimeBetweenAdRequests : gap < kTimeBetweenAdRequests)
    return;
  if (format != AdFormat::NATIVE_AD && ads_.IsAdFormatShowing(format)) return;
  if (IsAdFormatRequested(format)) return;
  // Comes after the other tests because it can destroy a loaded ad, which must not happen for a
  // request that is then not made.
  if (!MakeRoomFor(format)) {
    ads_.Log(std::string(traits.alreadyLoaded), format);
    return;
  }

  const auto line = format == AdFormat::INTERSTITIAL ? NameOf(phase) : traits.requesting;
  if (!line.empty()) ads_.Log(std::string(line), format);
  // Done before `Request`: if the load were answered at once and the format registered again,
  // unsubscribing afterwards would undo that.
  OnUpdateRequestCheck.Unsubscribe(checkOwners_[format]);
  Request(format);
}

bool AdRequests::MakeRoomFor(AdFormat format) {
  AdsNetwork& network = ads_.GetNetwork(format);
  if (format == AdFormat::NATIVE_AD && nativeAdResources_) {
    // The member is emptied before `Destroy` runs, so nothing called from there can find the old
    // resources here.
    std::exchange(nativeAdResources_, nullptr)->Destroy();
  }
  if (!network.IsAdLoaded(format)) return true;

  if (format == AdFormat::APP_OPEN_AD) {
    const double hours =
        static_cast<double>(UnixSecondsNow() - appOpenAdLoadTime_) / kSecondsPerHour;
    // An opening ad loaded 3.5 hours ago is kept; from 4 hours on it is destroyed and replaced.
    if (hours < kAppOpenAdMaxHoursLoaded) return false;
    ads_.Log(fmt::format("{} passed since last APP_OPEN_AD loaded. Destroying APP_OPEN_AD", hours),
             format);
  } else if (format != AdFormat::NATIVE_AD) {
    return false;
  }
  network.SystemDestroy(format);
  return true;
}

void AdRequests::RequestBanner() {
  if (IsAdFormatRequested(AdFormat::BANNER)) return;
  if (ads_.GetNetwork(AdFormat::BANNER).IsSDKInitialized()) Request(AdFormat::BANNER);
}

bool AdRequests::IsAdFormatRequested(AdFormat format) const {
  if (std::find(queue_.begin(), queue_.end(), format) == queue_.end()) return false;
  ads_.Log(fmt::format("{} ad already requested and waiting for response", NameOf(format)), format);
  return true;
}

void AdRequests::Request(AdFormat format) {
  // Stamped on joining the queue, not when the load starts, so time spent waiting counts towards
  // the gap.
  lastTimeAdRequested_[format] = RealTime();
  // Must be read before the push, after which the queue is never empty and the first load would
  // not start.
  const bool waits = IsAnyFormatRequested();
  queue_.push_back(format);
  if (!waits) AdvanceRequestQueue();
}

void AdRequests::NoteLoaded(AdFormat format) {
  if (format == AdFormat::APP_OPEN_AD) appOpenAdLoadTime_ = UnixSecondsNow();
  if (format == AdFormat::NATIVE_AD) {
    nativeAdResources_ = ads_.GetNetwork(format).RetrieveNativeAdResources();
  }
}

bool AdRequests::End(AdFormat format) {
  if (queue_.empty() || queue_.front() != format) return false;
  // Removed before advancing, or the load that has just ended would be created again.
  queue_.erase(queue_.begin());
  AdvanceRequestQueue();
  return true;
}

void AdRequests::AdvanceRequestQueue() {
  if (queue_.empty()) return;
  const AdFormat format = queue_.front();
  ads_.GetNetwork(format).SystemCreate(format);
}

}  // namespace recollect
