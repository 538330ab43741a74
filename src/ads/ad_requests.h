// Keeps one ad of each format ready. Requests of one format are spaced, and one load runs at a
// time while the others wait their turn. A load has no time-out.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ads/ad_types.h"
#include "engine/signal.h"

namespace recollect {

class AdsManager;
struct NativeAdResources;

class AdRequests {
 public:
  static constexpr float kTimeBetweenAdRequests = 5;

  explicit AdRequests(AdsManager& ads);

  /// Says that the format needs an ad. Its check then runs each frame until it has asked for one.
  void RegisterUpdateRequest(AdFormat format);
  void RunChecks() const { OnUpdateRequestCheck.Raise(); }
  /// Real seconds until a check that found nothing to do may find otherwise, if nothing else
  /// happens before: the spacing of requests and the age of an opening ad are the only clocks.
  double SecondsUntilChecksMatter() const;
  /// The banner has no check: it is asked for when a screen wants it.
  void RequestBanner();

  void NoteLoaded(AdFormat format);
  /// Starts the next load, if this format's was the running one, and says whether it was. Other
  /// answers were not asked for.
  bool End(AdFormat format);

  const std::shared_ptr<NativeAdResources>& nativeAdResources() const { return nativeAdResources_; }

 private:
  void UpdateRequest(AdFormat format);
  bool IsAdFormatRequested(AdFormat format) const;
  bool IsAnyFormatRequested() const { return !queue_.empty(); }
  /// Clears away an ad that is due to be replaced. False if there is one to keep.
  bool MakeRoomFor(AdFormat format);
  void Request(AdFormat format);
  /// Starts the load that is first in the queue, if there is one.
  void AdvanceRequestQueue();

  AdsManager& ads_;
  Signal<> OnUpdateRequestCheck;
  PerFormat<Referable> checkOwners_;
  /// The running load, then those that wait.
  std::vector<AdFormat> queue_;
  PerFormat<float> lastTimeAdRequested_;
  std::int64_t appOpenAdLoadTime_ = 0;
  std::shared_ptr<NativeAdResources> nativeAdResources_;
};

}  // namespace recollect
