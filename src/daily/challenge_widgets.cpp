/*
 * Builds the menu's daily challenge button and the strip of numbered steps for a run. The button
 * carries a routine that looks up today's record every second and switches between a nudge and a
 * done mark. The strip's steps read the run's position from GameManager once, when they start, and
 * do not follow later changes.
 */
#include "daily/challenge_widgets.h"

#include "daily/challenge_record.h"
#include "engine/animator.h"
#include "shell/game_manager.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr float kStepSize = 44;

void AddStep(Node& row, int number) {
  auto& step = row.AddChild("Step_" + std::to_string(number)).Add<Ctrl_AvandeDaily>();
  Node& disc = AddShape(step.node(), "Disc", palette::kMainSoft, kRound).node();
  disc.Centre({kStepSize, kStepSize});
  step.num = number;
  // Negative insets let the shape reach 3 beyond the disc on each side, 50 across against 44.
  step.imgActual = AddShape(disc, "Current", palette::kAction, kRound).node().Fill(Insets::All(-3));
  AddText(disc, "Number", type::kTitle, std::to_string(number));
  step.imgCompleto = AddMark(disc, true, kStepSize + 4);
  step.imgFlecha = AddIcon(disc, "forward", palette::kMain, 24).node();
  step.imgFlecha->SetPosition({0, 38}).SetRotation(-90);
}

}  // namespace

Routine Ctrl_BotDaily::Beckon() {
  // Looks again each time, since midnight may pass while the menu is open.
  for (;;) {
    const bool done = challenge::IsFinished(Today());
    objDone->SetActive(done);
    // The mark above is kept up to date even out of sight; only the nudge waits until the button
    // can be seen.
    if (!done && node().IsInSight()) node().Get<Animator>()->Play("mover");
    co_await Seconds(1);
  }
}

void Ctrl_ButtonDailyChallenge::Click() { GameManager::Instance->ClickDailyChallenge(); }

void AddDailyChallengeButton(Node& column) {
  PushButton& button = AddSlabButton(column, "ClickDailyChallenge", palette::kAction).WithClick();
  Node& node = button.node().SetHeight(88);
  button.OnTap(node.Add<Ctrl_ButtonDailyChallenge>(), &Ctrl_ButtonDailyChallenge::Click);

  Node& face = button.face();
  AddImage(face, "Calendar", Sprite("daily/calendar"))
      .node()
      .Place(anchor::kLeft, {11, 0}, {56, 56});
  Node& words = face.AddChild("Words").Fill({76, 38, 10, 6});
  AddLabel(words, "Title", "daily_challengue",
           type::kHeading.Sized(20).Aligned(anchor::kLeft).OnOneLine())
      .node()
      .DockTop(30);
  AddLabel(words, "Note", "challenge_note",
           type::kCaption.Colored(palette::kInk).Aligned(anchor::kLeft))
      .node()
      .Fill({.top = 28});
  AddIcon(face, "forward", palette::kInk, 0).node().Place(anchor::kRight, {-10, 0}, {26, 26});

  // The mark lies over the arrow with the same centre: 6 + 34 / 2 and 10 + 26 / 2 are both 23 from
  // the right edge.
  node.Add<Ctrl_BotDaily>().objDone =
      AddMark(face, true, 34).Place(anchor::kRight, {-6, 0}, {34, 34});
  // `Beckon` plays this clip by name. It lasts 0.4 seconds, so it is over before the next beat a
  // second later.
  node.Add<Animator>().AddClip("mover").Curve("Face/Icon", Property::OffsetX,
                                              {{0, 0}, {0.15f, 4}, {0.4f, 0}});
}

void Ctrl_AvandeDaily::OnStart() {
  // The index counts from 0 and so equals the number of games played. At 2, steps 1 and 2 are
  // complete, step 3 is current and step 4 is bare; at 4, no step is current.
  const int played = GameManager::Instance->dailyChallengueGameIndex;
  imgFlecha->SetActive(num == played + 1);
  imgActual->SetActive(num == played + 1);
  imgCompleto->SetActive(num <= played);
}

Node& AddRunStrip(Node& parent) {
  Node& strip = parent.AddChild("RunStrip").Centre(kRunStripSize);
  Node& steps = strip.AddChild("Steps").DockBottom(kStepSize, {.bottom = 4});
  // Three quarters of 264 is 198, the distance between the centres of the first and last of four
  // equal cells of 66. Another number of games needs another factor.
  AddShape(steps, "Line", palette::kMainSoft).node().Centre({kRunStripSize.x * 0.75f, 6});
  Node& row = AddRow(steps, "Row", kStepSize, 0).Fill();
  for (int number = 1; number <= challenge::kGamesPerRun; ++number) AddStep(row, number);
  return strip;
}

}  // namespace recollect
