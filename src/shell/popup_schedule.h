// The remote document that says when each scheduled popup may open.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace recollect {

/// The members' names are the values of "game_moment" in the document.
enum class GameMoment : std::int32_t {
  none = -1,
  start_app = 0,
  game_finish = 1,
  back_to_menu = 2,
  after_ad = 3,
  before_ad = 4,
  Count = 5,
};

std::optional<GameMoment> ParseGameMoment(std::string_view name);

/// A number that is not to be used is -1. One that the document leaves out reads as 0.
struct PopupConditions {
  std::string game_moment;
  int session_count = -1;  ///< From this session on...
  int session_step = -1;   ///< ...in every so many; only in that one unless above 0.
  int time_minutes = -1;
  int games_played = -1;

  bool HoldFor(int sessionCount, double secondsPlayed, int gamesPlayed) const;
};

struct PopUpContainer {
  struct PopUp {
    std::string name;
    std::vector<PopupConditions> anyConditions;
  };

  /// Nothing when the text is malformed or a member has the wrong type.
  static std::optional<PopUpContainer> Parse(std::string_view json);

  std::vector<PopUp> popups;
};

}  // namespace recollect
