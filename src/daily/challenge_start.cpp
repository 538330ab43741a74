/*
 * Builds the daily challenge's start screen and launches a run from it. What the player sees and
 * what the button does both depend on the stored record of today: a finished day shows its mean
 * and replays its games, any other day shows an invitation and draws new ones.
 */
#include "daily/challenge_start.h"

#include <fmt/core.h>

#include "daily/calendar.h"
#include "engine/runtime.h"
#include "engine/scenes.h"
#include "foundation/localization.h"
#include "shell/game_manager.h"
#include "shell/scene_names.h"
#include "theme/pieces.h"

namespace recollect {

void Ctrl_DailyChallenge::OnStart() {
  challenge::ReportScreen("Pantalla calendario");
  const Localization& texts = *Localization::Instance;
  txtScore->Set(challenge::IsFinished(Today())
                    ? fmt::format("{}: {}", texts.GetText("score"), challenge::MeanOn(Today()))
                    : texts.GetText("challenge_invitation"));
  HandleBackKey(BackLayer::Scene, [this] {
    ClickHome();
    return true;
  });
}

void Ctrl_DailyChallenge::Play() {
  // Holds games only if today's run is finished. Otherwise the draw below happens on each press,
  // so an abandoned run does not fix the day's games.
  const auto kept = challenge::GamesOn(Today(), numJuegosDia);
  challenge::StartRun(
      kept ? *kept : challenge::DrawGames(GameManager::Instance->GamesList, numJuegosDia, Rng()));
  challenge::ReportScreen("Play");
}

void Ctrl_DailyChallenge::ClickHome() {
  // The flag belongs to the shared game manager, not to this scene, so it is cleared before the
  // menu loads.
  GameManager::Instance->modoDailyChallengue = false;
  TheScenes().Load(scene::kMenu);
}

void BuildDailyChallengeScene(Node& root) {
  constexpr float kCalendarTop = kHeaderHeight + kMargin;
  constexpr float kMascotSize = 120;
  auto& screen = root.Add<Ctrl_DailyChallenge>();
  AddBackground(root);
  AddIconButton(AddHeader(root, "daily_challengue"), "ClickHome", "home", Side::Left)
      .WithClick()
      .OnTap(screen, &Ctrl_DailyChallenge::ClickHome);
  AddCalendar(root).DockTop(kCalendarHeight, {kMargin, kMargin, kCalendarTop});

  Node& note =
      root.AddChild("Note").DockTop(kMascotSize, {8, kMargin, kCalendarTop + kCalendarHeight + 14});
  // Settles the picture and the text style, while `OnStart` asks the same question again for the
  // wording.
  const bool finished = challenge::IsFinished(Today());
  AddImage(note, "Quillo", Sprite(finished ? "daily/mascot_cheering" : "daily/mascot_waving"))
      .node()
      .DockLeft(kMascotSize);
  screen.txtScore = AddText(note, "Score", finished ? type::kTitle : type::kHeading.Sized(17));
  // The left inset is 120 + 8 = 128, which keeps the text clear of the mascot.
  screen.txtScore->node().Fill({kMascotSize + 8, 8});

  AddTextButton(root, "Play", "play", ButtonLook::Action)
      .OnTap(screen, &Ctrl_DailyChallenge::Play)
      .node()
      .DockBottom(kButtonHeight, {kMargin, kMargin, 0, 28});
}

}  // namespace recollect
