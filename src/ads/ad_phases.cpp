/*
 * Moves the ad phase forward by comparing the stored play time with the end of each phase.
 * `InitPhases` has to run before `CountPlayedTime`, which carries on from the phase and seconds it
 * read.
 */
#include "ads/ad_phases.h"

#include <algorithm>
#include <limits>

#include "engine/runtime.h"

namespace recollect {
namespace {

AdPhase After(AdPhase phase) { return static_cast<AdPhase>(static_cast<int>(phase) + 1); }

}  // namespace

void AdPhases::InitPhases() {
  const bool lowEnd = config_.IsLowMemoryDevice();
  lastStoredTime_ = Prefs().GetInt(PLAYED_TIME_PPKEY);
  current_ = AdPhase::NO_ADS;
  // Several phases can be passed at once: with ends at 60, 120 and 180 seconds, a stored 130 gives
  // `MEDIUM_CPM`.
  while (current_ != AdPhase::NORMAL_CPM &&
         lastStoredTime_ >= config_.GetPhaseTime(current_, lowEnd)) {
    current_ = After(current_);
  }
}

Routine AdPhases::CountPlayedTime() {
  // Capping the old total at this before a tick is added keeps the sum within `int`.
  constexpr int kMostThatCanGrow = std::numeric_limits<int>::max() - PHASES_ELAPSED_SECONDS;
  const bool lowEnd = config_.IsLowMemoryDevice();
  while (current_ != AdPhase::NORMAL_CPM) {
    // One tick counts the same however long it took: time away from the app is not play.
    co_await RealSeconds(PHASES_ELAPSED_SECONDS);
    lastStoredTime_ = std::min(lastStoredTime_, kMostThatCanGrow) + PHASES_ELAPSED_SECONDS;
    Prefs().SetInt(PLAYED_TIME_PPKEY, lastStoredTime_);
    Prefs().Save();
    if (lastStoredTime_ < config_.GetPhaseTime(current_, lowEnd)) continue;
    // One step a tick at most, so even a phase of zero length lasts ten seconds when entered here.
    current_ = After(current_);
    OnStep.Raise(current_);
  }
}

}  // namespace recollect
