// The shell's service: the catalogue, the launch counters, what every game shares, and the ways
// from one scene to another.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_source.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "foundation/singleton.h"
#include "shell/memory_games.h"

namespace recollect {

/// A game of the same maker. The menu only asks whether there are any.
struct CrossPromoButton {
  std::string gameNameTextCode_;
  Sprite buttonImage_;
  Sprite bigPromoImage_;
  std::string URL_android;
  std::string URL_iOS;
};

class GameManager : public Singleton<GameManager> {
 public:
  static constexpr std::string_view PP_gameLaunched = "Launched";
  static constexpr std::string_view PP_Sessions = "Sessions";
  /// A link that asks for the daily goal waits under this key until the menu starts.
  static constexpr std::string_view kDeepLinkKey = "deepLink";
  static constexpr std::string_view kChallengesLink = "challenges";
  /// The score of a game of the daily run that has not been played yet.
  static constexpr int kNotPlayed = -1;

  /// Nothing for a game that the catalogue lacks.
  const MemoryGame* GetMemoryGame(MemoryGames gameType) const;
  /// The game's place in `GamesList`, or -1.
  int IndexOf(MemoryGames game) const;

  void OpenGame(MemoryGames game) const;
  void PressHomeButton();
  void ClickDailyChallenge();
  /// Opens the daily run's next game, or its results after the last.
  void DailyChallengeJuegoSig();
  void CompleteLevel_Event(MemoryGames game_, std::string levelNumber_, int score_);

  /// The menu has started: plays its music and ends a daily run that was left half way.
  void Initialize();
  void PopulateGames(Node& gamesContainer_);
  /// Consumes a stored request for the daily goal's screens by raising `OnChallengesRequested`.
  void CheckDeepLink() const;
  /// Shuffles the catalogue, the same way at every launch, and returns the seed; -1 when off.
  int CreateRandomGameOrder();
  void SetLinks();

  Signal<> OnChallengesRequested;

  bool nivelesDesbloqueados = false;  ///< Every level is open, whatever its lock says.
  AudioClip buttonClip_{"ui/click"};
  AudioClip bgMusicClip_{"ui/music"};
  AudioClip timeClickClip_{"ui/tick"};
  Color MainColor;
  Color SecondaryColor;
  Color AccentColor;

  std::string iOSID;
  std::string moreGamesAndroid;
  std::string moreGamesIOS;
  std::string rateAndroid;
  std::string rateIOS;
  std::vector<std::string> socialPages;

  std::vector<CrossPromoButton> cressPromoButtons_;
  Template gameButtonTemplate_;
  Template crossPromoTemplate_;
  bool randomGameOrder = false;
  std::vector<MemoryGame> GamesList = GameCatalogue();

  // The daily run, which the games and the daily screens read and write.
  bool modoDailyChallengue = false;                ///< A run is in progress.
  int dailyChallengueGameIndex = 0;                ///< The slot of the game now due.
  int dailyChallengueNivel = 0;                    ///< The level, from 0, that each game opens.
  std::vector<MemoryGames> juegosDailyChallengue;  ///< The run's games, in order.
  std::vector<int> juegosDailyResultados;          ///< Their scores.

 private:
  void OnCreate() override;
  void ResetForFirstLaunch();
};

}  // namespace recollect
