/*
 * Demonstrates bouncing balls in the tutorial panel with a real field but no game manager. Each
 * round shows a sequence, then lets the drawn hand repeat it.
 */
#include "games/bouncing_balls/tutorial.h"

#include <array>

#include "games/bouncing_balls/field.h"
#include "games/common/demonstration.h"

namespace recollect {
namespace {

constexpr int kBalls = 4;
// A round plays the first entries: 0, 3 in the first, then 0, 3, 1. Every entry has to be below
// `kBalls`, or a hidden ball would bounce.
constexpr std::array kBounces{0, 3, 1};

/// Two rounds on a football pitch.
class BB_TutorialScript : public Demonstration {
 public:
  Ref<BB_Field> field;

 private:
  Routine Play() override {
    field->SetUp(BB_Theme::Football, kBalls);
    co_await PlayRound("BB_tutorial_look", 2);
    co_await PlayRound("BB_tutorial_more", 3);
  }

  Routine PlayRound(std::string captionCode, std::size_t length) {
    HideHand();
    Say(captionCode);
    co_await Seconds(0.8f);
    for (std::size_t i = 0; i < length; ++i) co_await field->balls[kBounces[i]]->Bounce();

    Say("BB_tutorial_tap");
    for (std::size_t i = 0; i < length; ++i) {
      co_await Seconds(0.4f);
      // The hand is only a picture and presses no button, so the script starts the bounce itself.
      co_await TapOn(field->balls[kBounces[i]]->node());
      field->balls[kBounces[i]]->StartAnimation();
    }
    co_await Seconds(1);
  }
};

}  // namespace

void AddBouncingBallsTutorial(Tutorial_Script& panel) {
  auto& script = panel.demo->Add<BB_TutorialScript>();
  Node& board = panel.demo->AddChild("DemoBoard").Fill({.top = 36, .bottom = 6});
  script.field = AddStadium(*panel.ground, board, -12);
  AddHand(script, panel);
}

}  // namespace recollect
