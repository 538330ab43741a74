/*
 * Plays a tutorial script in an endless loop, and gives it a drawn hand and a caption to work
 * with. A script overrides `Play` and calls the helpers here; `Repeat` resets the hand before each
 * showing. The hand's opacity also serves as state: a fully hidden hand makes its next move from
 * the entrance, a visible one from where it is.
 */
#include "games/common/demonstration.h"

#include "foundation/localization.h"

namespace recollect {
namespace {

constexpr float kHandSize = 64;
/// From the fingertip to the middle of the hand's picture.
constexpr Vec2 kHandOffset{8, -28};
/// Where the hand comes from.
constexpr Vec2 kHandEntrance{90, -150};
constexpr float kRingSize = 46;
constexpr float kPressSeconds = 0.22f;
constexpr float kPauseBetweenShowings = 1.2f;

}  // namespace

void Demonstration::Say(const std::string& textCode) {
  caption->Set(Localization::Instance->GetText(textCode));
}

Routine Demonstration::MoveHandTo(Ref<Node> target, float seconds) {
  if (fingertip().opacity() == 0) fingertip().SetPosition(kHandEntrance);
  // The target's place is read once, when the move is built, so the target should stay still until
  // the hand arrives. The fade takes half the time, and the hand is solid before it gets there.
  const Tween move = StartTween()
                         .Move(fingertip(), target->CentreIn(*fingertip().parent()), seconds)
                         .Also()
                         .Fade(fingertip(), 1, seconds / 2);
  co_await move.Finished();
}

Routine Demonstration::TapOn(Ref<Node> target) {
  co_await MoveHandTo(target);
  HandFingerDown();
  // The finger is lifted by a delayed call, so the routine ends as the finger goes down and the
  // script can react to the tap at that moment.
  CallLater(kPressSeconds, [this] { HandFingerUp(); });
}

void Demonstration::HandFingerDown() {
  Hand->SetSprite(Sprite("games/hand_down"));
  Tap->SetScale(0.3f).SetOpacity(1);
  StartTween().Scale(*Tap, 1, 0.35f, Ease::OutCubic).Also().Fade(*Tap, 0, 0.4f, Ease::InQuad);
}

void Demonstration::HandFingerUp() { Hand->SetSprite(Sprite("games/hand_up")); }

void Demonstration::HideHand() { StartTween().Fade(fingertip(), 0, 0.25f); }

Routine Demonstration::Repeat() {
  // By then the pieces on the stage are enabled too, and laid out.
  co_await EndOfFrame();
  for (;;) {
    // Ends tweens left from the last showing, which could otherwise overwrite the values set next.
    StopAllTweens();
    HandFingerUp();
    Tap->SetOpacity(0);
    fingertip().SetOpacity(0);
    co_await Play();
    HideHand();
    co_await Seconds(kPauseBetweenShowings);
  }
}

void AddHand(Demonstration& demonstration, const Tutorial_Script& panel) {
  // The node has no size, so its position is the very point being touched; the ring is centred on
  // it and the hand's picture is shifted to point at it.
  Node& fingertip = panel.demo->AddChild("Fingertip").Centre({0, 0});
  demonstration.Tap = AddShape(fingertip, "Tap", palette::kAction, kRound).SetOutline(5).node();
  demonstration.Tap->Centre({kRingSize, kRingSize});
  demonstration.Hand = AddImage(fingertip, "Hand", Sprite("games/hand_up"));
  demonstration.Hand->node().Centre({kHandSize, kHandSize}, kHandOffset);
  demonstration.caption = panel.caption;
}

}  // namespace recollect
