// The skeleton of all eleven games: the three layers, the fade between them, the buttons and the
// back key, the start and the end of a level, and the hooks of daily play. A game's manager derives
// from `LevelGameOf` and tells how a level is played.
#pragma once

#include <array>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio_source.h"
#include "engine/node.h"
#include "games/common/level_loader.h"
#include "shell/memory_games.h"

namespace recollect {

class Clip;
class Ctrl_FinRonda;
class EndView;
class LevelSelectorView;
class RoundPips;
class StatusLine;
class Text;
class Tutorial_Script;

enum class Layer : std::uint8_t { LevelSelector, Tutorial, Game };

/// What happens while the fade covers the screen.
enum class Action : std::uint8_t {
  OpenLevel,
  CloseLevel,
  RestartLevel,
  NextLevel,
  OpenTutorial,
  CloseTutorial,
};

enum class Ending : std::uint8_t {
  WinClip,  ///< The board shrinks to make way for the result.
  Panels,   ///< A fade replaces the board with the picture `Win` or `Lose`.
};

/// Where one game differs from the next.
struct GameTraits {
  MemoryGames game;
  std::string prefix;  ///< "PC": names the level table and the clips.
  /// Above 0, the skeleton counts and shows the rounds, and calls `StartRound` for each.
  int numRondas = 0;
  Ending ending = Ending::WinClip;
  bool stopsMusicAtEnd = false;
  /// The tutorial can still be opened over the result.
  bool tutorialAtEnd = false;
  /// The daily run opens on the intro panel rather than on the selector.
  bool dailyIntro = true;
};

/// From the dealing of a board to the start of its countdown.
inline constexpr float kLeadInSeconds = 0.5f;
/// From the end of one round to the start of the next, while its banner shows.
inline constexpr float kRoundPauseSeconds = 1.5f;

class LevelGame : public Component {
 public:
  const GameTraits& traits() const { return traits_; }
  const MemoryGame& record() const;
  /// Reads the rows of this game's level table.
  const LevelLoader::RowReader& rowReader() const { return readRow_; }
  /// "<prefix>_WinAnimation", on the `Animator` of `Game`; "Reset" appended undoes it.
  std::string WinClipName() const { return traits_.prefix + "_WinAnimation"; }

  // The buttons.
  void PressLevelButton(int index);
  void StartLevel();
  void PressHomeButton();
  void PressLevelSelectorButton();
  void PressRestartButton();
  void PressNextLevelButton();
  void PressTutorialButton();
  void PressCloseTutorialButton();
  void ClickDailyPlay();
  void ClickDailyHowTo() { PressTutorialButton(); }

  // The events of the fades.
  void ChangeLayerFromFade();
  void ToWin() { ShowPanel(*Win); }
  void ToLose() { ShowPanel(*Lose); }

  // Wired by `AddGameScreen`.
  Ref<LevelSelectorView> LevelSelector;
  Ref<Tutorial_Script> Tutorial;
  Ref<Node> Game;
  Ref<Node> FadeInOut;
  Ref<Node> objInicioDaily;  ///< The daily run's intro panel.
  Ref<Node> HomeButton;
  Ref<Node> header_;  ///< Of the `Game` layer.
  Ref<Node> LevelSelectorButton_;
  Ref<Node> inGameTutotialButton;
  Ref<Text> levelLabel_;
  Ref<RoundPips> roundPips_;
  Ref<StatusLine> statusLine_;
  Ref<Ctrl_FinRonda> ctrl_FinRonda;
  Ref<EndView> endView_;
  Ref<Node> Win;
  Ref<Node> Lose;
  Ref<Text> Win_levelLabelText_;
  Ref<Text> Lose_levelLabelText_;
  Ref<Node> FadeToWin;
  Ref<Node> FadeToLose;
  /// The board's and the front's: during the look before the panels, they take no press.
  std::array<Ref<Node>, 2> pieceLayers_;
  AudioClip finishClip_{"games/finish"};
  AudioClip gameOverClip_{"games/game_over"};

 protected:
  LevelGame(GameTraits traits, LevelLoader::RowReader readRow);

  // What a game tells the skeleton.

  /// Resets the game's own state, builds the board and starts the level's first routine. The
  /// skeleton has already put back all that it owns, and the `Game` layer is in front.
  virtual void InitGame() = 0;
  /// With `numRondas`: deals round `rondaAct`. The first follows `InitGame`.
  virtual void StartRound() {}
  /// The selector is being built: at the scene's creation and on every return to it.
  virtual void OnSelectorBuilt() {}
  /// A level is left or begun anew. The manager's routines and tweens have been stopped; this is
  /// for whatever else is still running.
  virtual void OnLevelLeft() {}
  /// The screen changed shape while a level was being played.
  virtual void OnScreenResized() {}
  /// With `Ending::Panels`: `Win` or `Lose` has just taken the board's place.
  virtual void OnPanelShown() {}
  /// Asked once the score is recorded.
  virtual bool Won() const { return IsWon(score_); }
  /// Whether the status line shows the clock of the level, which the skeleton then keeps showing
  /// `PlayTime`.
  virtual bool ClockShows() const { return false; }
  virtual std::string EndTextCode() const;

  // What the skeleton does for a game.

  static void PlaySound(const AudioClip& clip, float volume = 1);
  static void PlayTick();
  /// Shows the text of that code on the status line; "" clears the line.
  void Prompt(const std::string& textCode);
  /// That text and a number, such as "Left to find: 3".
  void Prompt(const std::string& textCode, int count);
  /// Shows `PlayTime` on the status line.
  void PrintElapsedTime();
  /// Shows the dial for that long, with a tick for each second.
  Routine CountDown(float seconds);

  /// For the daily goal's play time.
  void StartedPlaying();
  void StoppedPlaying();

  /// Marks the round, counted from 1, under the title.
  void ShowRound(int round, int rounds);
  /// The player's turn has begun: the tutorial may be opened until it is withdrawn.
  void OfferTutorial() { inGameTutotialButton->Show(); }
  void WithdrawTutorial() { inGameTutotialButton->Hide(); }
  /// Shows the round's banner and withdraws the tutorial.
  void EndRound(bool right);
  bool IsLastRound() const { return rondaAct == traits_.numRondas; }
  /// `EndRound`, and after the pause the next round.
  void GoToNextRound(bool right);

  /// For curves that depend on the level or the screen.
  Clip& WinClip() const;
  /// Reports the score, prints it with its words, and saves it. Once per level.
  void RecordScore(int score);
  /// Hides the ad banner, plays the end sound and brings in the result.
  void EndAnimation();
  /// `StoppedPlaying` (left to the panels where there are any), `RecordScore` and `EndAnimation`.
  void FinishLevel(int score);

  /// Seconds of play in this level: the time banked and the stretch that is running.
  float PlayTime() const;

  Layer activeLayer_ = Layer::LevelSelector;
  std::shared_ptr<Level> currentLevel_;
  bool isGameRunning = false;
  float startTime_ = 0;   ///< Of the timed stretch that is running, in game time.
  float storedTime_ = 0;  ///< Play time banked before it.
  int score_ = 0;
  int rondaAct = 1;  ///< The round being played.

 private:
  /// Keeps the game's own status aside while the tutorial lies over a level, or gives it back.
  virtual void SetTutorialOpened(bool opened) = 0;

  void OnCreate() override;
  void OnDestroy() override;
  /// While `ClockShows`, the clock.
  void OnUpdate() override;
  double SecondsUntilNextStep() const override;
  /// Until the clock that `PrintElapsedTime` prints shows the next second, since between its
  /// seconds it has nothing to show.
  double SecondsUntilTheClockTicks() const;
  void Initialize(bool fromFade);
  bool PressBackKey();
  /// Navigation is taken only in its own layer, and never during a fade.
  bool Accepts(Layer layer) const;
  void OpenLevel(int index);
  void FadeToChangeLayer(Action action);
  void LeaveLevel();
  void BeginLevel();
  void BeginRound(int round);
  /// The next round.
  Routine SiguienteRonda();
  void ShowTutorial();
  void HideTutorial();
  void PressDailyNextButton();
  void SetGameLevelLabel();
  void PrintFinalScore();
  void PrintEndText();
  void ShowPanel(Node& panel);

  GameTraits traits_;
  LevelLoader::RowReader readRow_;
  std::optional<LevelLoader> levelLoader_;
  std::optional<Action> action_;  ///< From the start of a fade until it covers the screen.
  bool scoreRecorded_ = false;
  bool dailyResultGiven_ = false;
};

/// The skeleton for a game's own level record and its own enumeration of a level's phases, which
/// has a member `TutorialOpened`.
template <class Record, class Status>
class LevelGameOf : public LevelGame {
 protected:
  explicit LevelGameOf(GameTraits traits)
      : LevelGame(std::move(traits),
                  [](LevelRow& row) { return std::make_shared<Record>(Record::Read(row)); }) {}

  const Record& level() const { return static_cast<const Record&>(*currentLevel_); }

  Status inGameStatus_{};
  Status savedStatus_{};

 private:
  void SetTutorialOpened(bool opened) override {
    if (opened) {
      savedStatus_ = std::exchange(inGameStatus_, Status::TutorialOpened);
    } else if (inGameStatus_ == Status::TutorialOpened) {
      inGameStatus_ = savedStatus_;
    }
  }
};

}  // namespace recollect
