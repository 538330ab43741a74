/*
 * Builds the note and slides it with two clips. `AddPaper` makes a holder, which carries the
 * component and its `Animator`, and within it the sheet, hidden until the first `Show`. `Show`
 * writes the code before it plays the way in; `MoveAway` plays the way out and hands back the
 * animator's routine for its caller to wait on.
 */
#include "games/bomb/paper.h"

#include "engine/pointer_target.h"
#include "games/bomb/rules.h"

namespace recollect {
namespace {

constexpr Vec2 kPaperSize{340, 230};
constexpr float kLargestScale = 1.1f;
/// Far enough to one side to be off the widest screen.
constexpr float kOffScreen = 480;
constexpr float kSlideSeconds = 0.25f;
// One clip ends at this tilt and the other begins at it, so the sheet does not jump as it starts
// to leave.
constexpr float kTilt = 2;
constexpr TextStyle kCode{
    .size = 58, .minSize = 30, .color = palette::kInk, .font = Font::Code, .wraps = false};

/// Letters are blue, as their keys are: one more thing that tells O from 0.
std::string WithBlueLetters(std::string_view code) {
  std::string marked;
  for (const char character : code) {
    const std::string text(1, character);
    // In 7A only the A gets a colour tag; the 7 keeps the ink of `kCode`.
    marked += IsDigit(character) ? text : "<color=#1560C0FF>" + text + "</color>";
  }
  return marked;
}

}  // namespace

void B_Paper::Show(std::string_view code) {
  paperLabelText->Set(WithBlueLetters(code));
  panelShowCodeAnimator->Play("ShowPaperPanel");
}

Routine B_Paper::MoveAway() {
  // Played before `Finished` is asked for, so that the wait is for this clip and not for the one
  // from `Show`.
  panelShowCodeAnimator->Play("MovePaperPanel");
  return panelShowCodeAnimator->Finished();
}

B_Paper& AddPaper(Node& keypad) {
  Node& holder = keypad.AddChild("PaperPanel").Centre(kPaperSize);
  holder.Add<ScaleToFit>(kLargestScale);
  auto& paper = holder.Add<B_Paper>();

  Node& sheet = AddImage(holder, "Paper", Sprite("bomb/paper")).node().Hide();
  sheet.Add<PointerTarget>(Catch::Drawn);
  AddLabel(sheet, "Heading", "B_secretcode", type::kTitle.Colored(palette::kQuiet))
      .node()
      .DockTop(40, {24, 28, 40});
  paper.paperLabelText = AddText(sheet, "Code", kCode);
  paper.paperLabelText->node().DockTop(74, {22, 26, 82});

  paper.panelShowCodeAnimator = holder.Add<Animator>();
  paper.panelShowCodeAnimator->AddClip("ShowPaperPanel")
      .Curve("Paper", Property::Active, {{0, 1}})
      .Curve("Paper", Property::OffsetX, {{0, -kOffScreen}, {kSlideSeconds, 0, Ease::OutCubic}})
      .Curve("Paper", Property::Rotation, {{0, 14}, {kSlideSeconds, kTilt}});
  // The sheet is hidden at 0.25 seconds, just as its slide ends 480 to the other side.
  paper.panelShowCodeAnimator->AddClip("MovePaperPanel")
      .Curve("Paper", Property::Active, {{0, 1}, {kSlideSeconds, 0}})
      .Curve("Paper", Property::OffsetX, {{0, 0}, {kSlideSeconds, kOffScreen, Ease::InQuad}})
      .Curve("Paper", Property::Rotation, {{0, kTilt}, {kSlideSeconds, -14}});
  return paper;
}

}  // namespace recollect
