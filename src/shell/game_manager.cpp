/*
 * Keeps the catalogue of games, counts launches and leads from scene to scene. On creation it
 * prepares the store, counts the session and settles the order of the games, so tiles and reported
 * positions follow that order afterwards. Changes of scene go through the scene loader, which must
 * exist by then. The daily run lives in public fields that are filled in elsewhere; here they only
 * decide which scene comes next.
 */
#include "shell/game_manager.h"

#include <algorithm>

#include "analytics/event_manager.h"
#include "engine/date.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "foundation/audio_manager.h"
#include "foundation/settings.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "shell/game_button_script.h"
#include "shell/scene_loader.h"

namespace recollect {
namespace {

constexpr std::string_view kGameOrderKey = "PP_GameOrder";
constexpr std::string_view kNotificationsKey = "notificaciones_activas";
constexpr int kNoSeed = -1;
constexpr float kMusicFadeSeconds = 0.3f;

/// The local time in units of 100 ns since the start of year 1.
std::int64_t LocalTicks() {
  constexpr std::int64_t kTicksPerMillisecond = 10'000;
  const Clock& clock = TheHost().clock();
  // Counted in days from 1970, year 1 starts at day -719162, so subtracting its seconds moves the
  // count's start back to year 1. The offset then turns UTC into local time.
  const std::int64_t secondsAhead =
      clock.UtcOffsetAt(UnixSecondsNow()) - Date{1, 1, 1}.DayNumber() * kSecondsPerDay;
  return (clock.UnixMilliseconds() + secondsAhead * 1000) * kTicksPerMillisecond;
}

void Load(const std::string& sceneName) {
  SceneLoader::Instance->LoadScene(sceneName, SceneLoader::kDefaultScreen);
}

}  // namespace

void GameManager::OnCreate() {
  Singleton::OnCreate();
  bgMusicClip_.Prepare();
  if (Prefs().GetInt(PP_gameLaunched) == 0) ResetForFirstLaunch();
  // The reset above has just written 0 at a first launch, so that launch becomes session 1 and the
  // next one session 2.
  Prefs().SetInt(PP_Sessions, Prefs().GetInt(PP_Sessions, 1) + 1);
  // This follows the reset, which clears the seed that the shuffle reads. Storing the result is
  // what makes the next launch repeat the order.
  Prefs().SetInt(kGameOrderKey, CreateRandomGameOrder());
  Prefs().Save();
}

void GameManager::ResetForFirstLaunch() {
  Prefs().SetInt(PP_gameLaunched, 1);
  Prefs().SetInt(PP_Sessions, 0);
  for (const MemoryGame& game : GamesList) Prefs().SetInt(game.PP_LAUNCHED, 0);
  Prefs().SetInt(kGameOrderKey, kNoSeed);
}

// Shuffles `GamesList` in place. A seed repeats an order only from the catalogue's original one,
// so a second call in the same run would shuffle the shuffled list into another order.
int GameManager::CreateRandomGameOrder() {
  if (!randomGameOrder) return kNoSeed;
  int seed = Prefs().GetInt(kGameOrderKey);
  // The cast keeps the low 32 bits of the ticks, the part that changes fastest.
  if (seed == kNoSeed) seed = static_cast<std::int32_t>(LocalTicks());
  // A generator of its own, so that the engine's does not repeat itself from launch to launch.
  Random(static_cast<std::uint32_t>(seed)).Shuffle(GamesList);
  return seed;
}

// The pointer leads into `GamesList`: after a shuffle it may show another game, and after a change
// of the list's size it may dangle.
const MemoryGame* GameManager::GetMemoryGame(MemoryGames gameType) const {
  const int index = IndexOf(gameType);
  return index < 0 ? nullptr : &GamesList[index];
}

int GameManager::IndexOf(MemoryGames game) const {
  const auto entry = std::find_if(GamesList.begin(), GamesList.end(),
                                  [game](const MemoryGame& other) { return other.Game == game; });
  return entry == GamesList.end() ? -1 : static_cast<int>(entry - GamesList.begin());
}

void GameManager::OpenGame(MemoryGames game) const {
  // Positions are sent from 1, so the first game is "1"; a game that the catalogue lacks would be
  // "0".
  EventManager::Send("select_game", {{"game_name", MemberName(game)},
                                     {"game_position", std::to_string(IndexOf(game) + 1)}});
  Load(MemberName(game));
}

void GameManager::PressHomeButton() { Load(scene::kMenu); }

void GameManager::ClickDailyChallenge() { Load(scene::kDailyChallenge); }

void GameManager::DailyChallengeJuegoSig() {
  // The index is not advanced here, so it must be moved on before the next call. In a run of three
  // games 0, 1 and 2 open a game and 3 opens the results; an empty run goes straight to the
  // results.
  if (dailyChallengueGameIndex < std::ssize(juegosDailyChallengue)) {
    GameButtonScript::PressGameButton(juegosDailyChallengue[dailyChallengueGameIndex]);
    return;
  }
  Load(scene::kDailyResults);
  // Only the flag is cleared; the games and scores stay for the results.
  modoDailyChallengue = false;
}

void GameManager::CompleteLevel_Event(MemoryGames game_, std::string levelNumber_, int score_) {
  EventManager::Send("complete_level", {{"game_completed_name", MemberName(game_)},
                                        {"game_level_number", std::move(levelNumber_)},
                                        {"game_puntuacion", std::to_string(score_)}});
}

void GameManager::Initialize() {
  modoDailyChallengue = false;
  AudioManager::Instance->PlayMusic(bgMusicClip_, 1, kMusicFadeSeconds);
  // The store is written only while the setting reads 0, so later starts of the menu skip the
  // save.
  if (Prefs().GetInt(kNotificationsKey) != 0) return;
  Prefs().SetInt(kNotificationsKey, 1);
  Prefs().Save();
}

void GameManager::PopulateGames(Node& gamesContainer_) {
  for (const MemoryGame& game : GamesList) {
    Node& button = gamesContainer_.Instantiate(gameButtonTemplate_);
    button.SetName(MemberName(game.Game) + "_Button");
    button.Get<GameButtonScript>()->Initialize(game.Game, game.Name);
  }
  // One tile at the end stands for all the promoted games, however many there are.
  if (!cressPromoButtons_.empty()) {
    gamesContainer_.Instantiate(crossPromoTemplate_).SetName("CrossPromo_Button");
  }
}

void GameManager::CheckDeepLink() const {
  // Clearing the key makes a request work once. Listeners must have subscribed before this call,
  // or the request is lost; any other link stays stored.
  if (Prefs().GetString(kDeepLinkKey) == kChallengesLink) {
    OnChallengesRequested.Raise();
    Prefs().SetString(kDeepLinkKey, "");
  }
  Prefs().Save();
}

void GameManager::SetLinks() {
  moreGamesAndroid = SettingText("links.moreGames");
  moreGamesIOS = SettingText("links.moreGamesIOS");
  rateAndroid = SettingText("links.appDetails") + SettingText("applicationId");
  // `iOSID` must be set before this, as it is copied into the link here.
  rateIOS = SettingText("links.appDetailsIOS") + iOSID;
  socialPages = {SettingText("links.community")};
}

}  // namespace recollect
