#include "shell/popup_schedule.h"

#include <array>

#include "foundation/json.h"

namespace recollect {
namespace {

/// Reads the document's members. An absent one is empty or 0; one of the wrong type spoils it all.
class Reader {
 public:
  bool spoiled() const { return spoiled_; }

  const Json& Object(const Json& value) {
    spoiled_ |= !value.IsObject();
    return value;
  }

  const std::vector<Json>& List(const Json& value) {
    spoiled_ |= !value.IsNull() && !value.IsArray();
    return value.Items();
  }

  std::string String(const Json& value) { return Checked(value, value.AsString()); }
  int Number(const Json& value) { return Checked(value, value.AsInt()); }

 private:
  template <class T>
  T Checked(const Json& value, const std::optional<T>& read) {
    spoiled_ |= !value.IsNull() && !read;
    return read.value_or(T());
  }

  bool spoiled_ = false;
};

PopupConditions ReadConditions(Reader& read, const Json& json) {
  return {.game_moment = read.String(json["game_moment"]),
          .session_count = read.Number(json["session_count"]),
          .session_step = read.Number(json["session_step"]),
          .time_minutes = read.Number(json["time_minutes"]),
          .games_played = read.Number(json["games_played"])};
}

}  // namespace

std::optional<PopUpContainer> PopUpContainer::Parse(std::string_view json) {
  const auto document = Json::Parse(json);
  if (!document) return std::nullopt;
  Reader read;
  PopUpContainer container;
  for (const Json& entry : read.List(read.Object(*document)["popups"])) {
    PopUp& popup = container.popups.emplace_back();
    popup.name = read.String(read.Object(entry)["name"]);
    for (const Json& condition : read.List(entry["anyConditions"])) {
      popup.anyConditions.push_back(ReadConditions(read, read.Object(condition)));
    }
  }
  if (read.spoiled()) return std::nullopt;
  return container;
}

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
