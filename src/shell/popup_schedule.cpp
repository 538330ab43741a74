#include "shell/popup_schedule.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>

namespace recollect {

std::optional<GameMoment> ParseGameMoment(std::string_view name) {
  constexpr std::array kNames = {"none",     "start_app", "game_finish", "back_to_menu",
                                 "after_ad", "before_ad", "Count"};
  for (int i = 0; i < std::ssize(kNames); ++i) {
    if (name == kNames.at(i)) return static_cast<GameMoment>(i - 1);
  }
  return std::nullopt;
}

bool PopupConditions::HoldFor(int sessionCount, double secondsPlayed, int gamesPlayed) const {
  if (session_count >= 0) {
    if (sessionCount < session_count) return false;
    const int since = sessionCount - session_count;
    if ((session_step > 0 ? since % session_step : since) != 0) return false;
  }
  const auto minutes = static_cast<float>(secondsPlayed / 60);
  if (time_minutes >= 0 && minutes < static_cast<float>(time_minutes)) return false;
  return games_played < 0 || gamesPlayed >= games_played;
}

}  // namespace recollect
