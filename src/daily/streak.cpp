/*
 * Walks the goal's days from the start until it meets today, a day short of TARGET_PROGRESS, or
 * the goal's end.
 */
#include "daily/streak.h"

#include "daily/daily_goal.h"
#include "daily/daily_store.h"

namespace recollect {

Streak WalkStreak(Date start, int goalDays, Date today) {
  for (int passed = 0; passed < goalDays; ++passed) {
    const Date day = start.PlusDays(passed);
    // Comes before the progress check, because today may still be unfinished without breaking the
    // streak.
    if (day == today) return {.day = passed + 1};
    if (StoredProgress(day) < TARGET_PROGRESS) return {.day = passed + 1, .failed = true};
  }
  return {.day = goalDays + 1};
}

}  // namespace recollect
