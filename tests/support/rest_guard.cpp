#include "support/rest_guard.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace recollect {

void RestGuard::RestAt(std::string_view stop) {
  simulator_.Rest(kSettleSeconds);
  std::map<std::string, int> framesBy;
  std::string cause;
  bool moved = false;
  const int frames = simulator_.Rest(kRestSeconds, [&](const Due& wokenFor, bool changed) {
    // The frame after one that did something is due to whatever woke that one.
    if (wokenFor.kind != Due::Kind::Settling || cause.empty()) cause = Describe(wokenFor);
    ++framesBy[cause];
    moved = changed;
    return !moved;  // A screen that moves is not still: that is all there is to know.
  });
  if (moved || frames <= static_cast<int>(kMostFramesPerMinute * kRestSeconds / 60)) return;

  const auto busiest = std::max_element(framesBy.begin(), framesBy.end(),
                                        [](auto& a, auto& b) { return a.second < b.second; });
  if (std::find(causes_.begin(), causes_.end(), busiest->first) != causes_.end()) return;
  causes_.push_back(busiest->first);
  faults_.push_back(fmt::format("{} stood still for {} s in {} frames; {} asked for {} of them",
                                stop, kRestSeconds, frames, busiest->first, busiest->second));
}

}  // namespace recollect
