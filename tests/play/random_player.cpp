/*
 * Plays the app as a restless user would, one random action at a time. Act draws a habit by weight
 * and runs it; the habits that touch the screen take their aim from AnyControl or AnyPixel, which
 * read the screen or its size afresh. PlayWell, FindTheMenu and PlayTheDailyRun act with a
 * purpose, and the last builds on the other two. The choices made here come from random_, so a
 * seed repeats its play only while the order and number of draws stay the same.
 */
#include "play/random_player.h"

#include <array>

#include "engine/date.h"
#include "foundation/localization.h"
#include "support/players/player.h"

namespace recollect {
namespace {

// At 0.4 seconds a step this is at least 8000 seconds of the app's time, enough to play through a
// round that has no exit.
constexpr int kStepsToFindTheMenu = 20000;

/// What a player who wants to get back presses, most wanted first.
constexpr std::array kWaysOut{"CloseAd",
                              "Close",
                              "PressHomeButton",
                              "ClickHome",
                              "ClickOk",
                              "ClickBackButton",
                              "CloseTutorial",
                              "HideMenu",
                              "PressLevelSelectorButton",
                              "PressNextLevelButton"};

}  // namespace

void RandomPlayer::Act() {
  struct Habit {
    int weight;
    void (RandomPlayer::*act)();
  };
  using P = RandomPlayer;
  // The weights are relative and need not add up to a round number: they come to 1001 now, so a
  // daily run starts about once in a thousand actions. A new habit makes the others slightly rarer
  // and changes the play of every seed.
  static constexpr auto kHabits = std::to_array<Habit>({
      {450, &P::Tap},
      {30, &P::TapAnywhere},
      {50, &P::DoubleTap},
      {80, &P::Drag},
      {20, &P::Scribble},
      {50, &P::Scroll},
      {25, &P::Back},
      {230, &P::Wait},
      {15, &P::PlayWell},
      {10, &P::Leave},
      {12, &P::InterruptADrag},
      {10, &P::Resize},
      {6, &P::ChangeLanguage},
      {3, &P::FollowLink},
      {4, &P::SkipDays},
      {2, &P::RunLowOnMemory},
      {3, &P::Restart},
      {1, &P::PlayTheDailyRun},
  });
  int total = 0;
  for (const Habit& habit : kHabits) total += habit.weight;
  int drawn = random_.Range(0, total);
  // Takes weights off the drawn number until it drops below zero. A draw of 500 leaves 50 after
  // Tap and 20 after TapAnywhere, then -30 after DoubleTap, which is the one that runs.
  for (const Habit& habit : kHabits) {
    if ((drawn -= habit.weight) >= 0) continue;
    (this->*habit.act)();
    break;
  }
  // An action may have made the app quit, and the next one needs a running app.
  if (app_.engine().HasQuit()) app_.Restart();
}

bool RandomPlayer::FindTheMenu() {
  for (int step = 0; step < kStepsToFindTheMenu; ++step) {
    if (app_.SceneName() == "Menu" && app_.CanTap("OpenSettings")) return true;
    // The search through kWaysOut stops at the first name that can be tapped, so a step presses
    // one way out at most and the order of the list decides which.
    const auto tryTap = [this](const char* name) { return app_.TryTap(name); };
    // A game of the daily run has no way out but through.
    if (std::none_of(kWaysOut.begin(), kWaysOut.end(), tryTap)) {
      constexpr std::array kTries{&RandomPlayer::Tap, &RandomPlayer::Drag, &RandomPlayer::Scribble,
                                  &RandomPlayer::GetThrough};
      (this->*random_.Pick(kTries))();
    }
    app_.Step(0.4);
    if (app_.engine().HasQuit()) app_.Restart();
  }
  return false;
}

std::vector<SeenNode> RandomPlayer::Controls() {
  auto screen = app_.Screen();
  std::erase_if(screen, [](const SeenNode& node) { return !node.isControl || !node.tappable; });
  return screen;
}

Vec2 RandomPlayer::AnyControl() {
  const auto controls = Controls();
  if (controls.empty()) return AnyPixel();
  // Headers only lead away, so most touches go elsewhere.
  const SeenNode* chosen = &random_.Pick(controls);
  // A header control is kept once in six times. Otherwise a second control is drawn, and if that
  // is in a header as well, the touch lands on any pixel.
  if (chosen->path.find("Header") != std::string::npos && random_.Range(0, 6) > 0) {
    chosen = &random_.Pick(controls);
    if (chosen->path.find("Header") != std::string::npos) return AnyPixel();
  }
  return chosen->rect.Centre();
}

Vec2 RandomPlayer::AnyPixel() {
  const Vec2 size = app_.host().display().size;
  return {random_.Between(0, size.x), random_.Between(0, size.y)};
}

void RandomPlayer::DoubleTap() {
  const Vec2 point = AnyControl();
  app_.TapAt(point);
  app_.StepFrames(random_.Range(0, 14));
  app_.TapAt(point);
}

void RandomPlayer::Drag() {
  const Vec2 from = AnyControl();
  app_.Drag(from, random_.Range(0, 2) == 0 ? AnyControl() : AnyPixel(), 0.1);
}

// The roads are tried only when naming the faces returns false. The result is dropped because
// FindTheMenu looks at the screen again after each step anyway.
void RandomPlayer::GetThrough() {
  Player hand(app_);
  static_cast<void>(NameEveryFace(hand) || DrawAnyRoad(hand));
}

void RandomPlayer::Scribble() {
  constexpr int kMovesPerStroke = 12;
  Vec2 at = AnyControl();
  app_.Down(at);
  for (int strokes = random_.Range(1, 4); strokes > 0; --strokes) {
    // Sideways and then upright, as a road on a grid is drawn.
    const Vec2 to = AnyControl();
    // The finger stays down for all strokes and each leg starts where the last ended. From (100,
    // 100) to (220, 160) it first moves right in 12 steps of 10 pixels, then along y in 12 steps
    // of 5.
    for (const Vec2 corner : {Vec2{to.x, at.y}, to}) {
      for (int move = 1; move <= kMovesPerStroke; ++move) {
        app_.Move(Lerp(at, corner, static_cast<float>(move) / kMovesPerStroke));
      }
      at = corner;
    }
  }
  app_.Up();
}

void RandomPlayer::Scroll() {
  const Vec2 point = AnyPixel();
  app_.Scroll(point, static_cast<float>(random_.Range(-12, 13)));
}

void RandomPlayer::PlayWell() {
  // Chance alone seldom wins a level, so now and then one is played properly from its start.
  for (const MemoryGame& game : GameCatalogue()) {
    if (app_.SceneName() != MemberName(game.Game)) continue;
    // Only the first of these that can be tapped is pressed. If that doesn't lead to a running
    // level, because a tutorial is up or the game is paused, nothing is played and the player
    // moves on.
    for (const char* start :
         {"ClickDailyPlay", "StartLevel", "PressRestartButton", "Level_1_Button"}) {
      if (!app_.TryTap(start)) continue;
      app_.Step(0.4);
      const bool began =
          app_.Sees("Game/Header") && !app_.Sees("Tutorial") && !app_.engine().IsPaused();
      if (began) static_cast<void>(Player(app_).PlayLevel(game.Game));
      return;
    }
  }
}

void RandomPlayer::PlayTheDailyRun() {
  constexpr int kGames = 4;
  constexpr double kSecondsToLoad = 2;
  // Reports whether the button itself was tapped. The time to load passes either way, and ads that
  // came up are closed one after another, so that the next press doesn't meet a covered screen.
  const auto press = [this](const char* name) {
    const bool pressed = app_.TryScrollTo(name) && app_.TryTap(name);
    app_.Step(kSecondsToLoad);
    while (app_.TryTap("CloseAd")) app_.Step(kSecondsToLoad);
    return pressed;
  };
  if (!FindTheMenu() || !press("ClickDailyChallenge") || !press("Play")) return;
  for (int game = 0; game < kGames; ++game) {
    PlayWell();
    if (!press("PressNextLevelButton")) return;
  }
}

void RandomPlayer::Leave() {
  app_.Pause();
  app_.Skip(random_.Between(0, 400));
  app_.StepFrames(2);
  app_.Resume();
}

void RandomPlayer::InterruptADrag() {
  app_.Down(AnyControl());
  app_.Move(AnyControl());
  // The finger is still down while the app goes back, changes size, runs on or loses focus, and it
  // then moves and lifts as if nothing had happened. The Up at the end matters: without it the
  // next action would begin with a finger already on the screen.
  switch (random_.Range(0, 4)) {
    case 0: app_.Back(); break;
    case 1: Resize(); break;
    case 2: Wait(); break;
    default: app_.Send({HostEvent::Kind::FocusLost}); app_.Send({HostEvent::Kind::FocusGained});
  }
  app_.Move(AnyControl());
  app_.Up();
}

void RandomPlayer::Resize() { app_.Resize({random_.Range(230, 1200), random_.Range(400, 1200)}); }

void RandomPlayer::ChangeLanguage() {
  app_.Launch();
  Localization::Instance->SetLanguage(random_.Pick(Localization::Instance->languages()));
}

void RandomPlayer::FollowLink() {
  constexpr std::array kLinks{"recollect://open?challenges", "recollect://open?other",
                              "recollect:"};
  app_.OpenLink(random_.Pick(kLinks));
}

// From about 5 to 53 hours, so a skip may pass no midnight at all or as many as three.
void RandomPlayer::SkipDays() { app_.Skip(random_.Between(0.2f, 2.2f) * kSecondsPerDay); }

void RandomPlayer::Restart() {
  if (random_.Range(0, 2) == 0) app_.Quit();
  app_.Restart();
  if (random_.Range(0, 5) == 0) app_.host().launchLink = "recollect://open?challenges";
}

}  // namespace recollect
