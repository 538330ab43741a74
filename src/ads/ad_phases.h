// Counts the seconds played with the ads service running, across launches, and moves the ad phase
// forward with them.
#pragma once

#include <string_view>

#include "ads/ads_configuration.h"
#include "engine/routine.h"
#include "engine/signal.h"

namespace recollect {

class AdPhases {
 public:
  static constexpr std::string_view PLAYED_TIME_PPKEY = "pQ3w#Zr8!mVb2Xk7&Hn5Ej$";
  static constexpr int PHASES_ELAPSED_SECONDS = 10;

  /// Follows `config` as it changes.
  explicit AdPhases(const AdsConfiguration& config) : config_(config) {}

  AdPhase current() const { return current_; }

  /// Takes up the phase that the stored seconds have reached.
  void InitPhases();
  /// Ends with the last phase.
  Routine CountPlayedTime();

  Signal<AdPhase> OnStep;

 private:
  const AdsConfiguration& config_;
  AdPhase current_ = AdPhase::NORMAL_CPM;
  int lastStoredTime_ = 0;
};

}  // namespace recollect
