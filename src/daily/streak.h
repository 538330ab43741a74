// How a streak stands, going by the stored progress of its past days.
#pragma once

#include "engine/date.h"

namespace recollect {

struct Streak {
  /// From 1: today's number, or that of the day that broke the streak. Once all of the goal's days
  /// lie behind, one more than the goal.
  int day = 0;
  bool failed = false;
};

Streak WalkStreak(Date start, int goalDays, Date today);

}  // namespace recollect
