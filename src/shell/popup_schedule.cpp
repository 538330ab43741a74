/*
 * Turns the schedule's JSON into popups with lists of conditions, and tests one condition against
 * the player's counters. The moment's name stays text until ParseGameMoment is called, and HoldFor
 * does not look at it, so a caller has to match the moment itself.
 */
#include "shell/popup_schedule.h"

#include <array>

#include "foundation/record_reader.h"

namespace recollect {
namespace {

PopupConditions ReadConditions(RecordReader& reader, const Json& object) {
  const auto number = [&](std::string_view name) {
    return reader.Int(reader.Member(object, name));
  };
  return {.game_moment = reader.Text(reader.Member(object, "game_moment")),
          .session_count = number("session_count"),
          .session_step = number("session_step"),
          .time_minutes = number("time_minutes"),
          .games_played = number("games_played")};
}

}  // namespace

std::optional<PopUpContainer> PopUpContainer::Parse(std::string_view json) {
  RecordReader reader(json, RecordReader::Names::Exact);
  PopUpContainer container;
  for (const Json& entry : reader.List(reader.Member(reader.root(), "popups"))) {
    // The reference stays valid through the inner loop because the outer vector grows only at the
    // next entry.
    PopUp& popup = container.popups.emplace_back();
    popup.name = reader.Text(reader.Member(entry, "name"));
    for (const Json& condition : reader.List(reader.Member(entry, "anyConditions"))) {
      popup.anyConditions.push_back(ReadConditions(reader, condition));
    }
  }
  // Errors gather in the reader and are checked once here, so a single bad member discards the
  // whole document, not just its popup.
  if (reader.root().IsNull() || !reader.error().empty()) return std::nullopt;
  return container;
}

std::optional<GameMoment> ParseGameMoment(std::string_view name) {
  constexpr std::array kNames = {"none",     "start_app", "game_finish", "back_to_menu",
                                 "after_ad", "before_ad", "Count"};
  // The names start at -1, hence the shift: "after_ad" is at index 4 and gives 3. "none" and
  // "Count" are accepted too.
  for (int i = 0; i < std::ssize(kNames); ++i) {
    if (name == kNames.at(i)) return static_cast<GameMoment>(i - 1);
  }
  return std::nullopt;
}

// With session_count 3 and session_step 2 it holds in sessions 3, 5 and 7; with a step of 0 or -1,
// only in session 3. A negative session_count turns off both session tests.
bool PopupConditions::HoldFor(int sessionCount, double secondsPlayed, int gamesPlayed) const {
  if (session_count >= 0) {
    if (sessionCount < session_count) return false;
    const int since = sessionCount - session_count;
    if ((session_step > 0 ? since % session_step : since) != 0) return false;
  }
  // Fractions count: 90 seconds are 1.5 minutes, enough for a time_minutes of 1 but not of 2.
  const auto minutes = static_cast<float>(secondsPlayed / 60);
  if (time_minutes >= 0 && minutes < static_cast<float>(time_minutes)) return false;
  return games_played < 0 || gamesPlayed >= games_played;
}

}  // namespace recollect
