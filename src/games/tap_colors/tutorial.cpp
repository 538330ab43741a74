/*
 * Plays two phases on a wheel of four lamps: red alone, then red and green, each shown first and
 * then repeated by the hand. The script drives the panel directly, without the game's manager, and
 * needs `wheel` to be set before Play runs.
 */
#include "games/tap_colors/tutorial.h"

#include <array>

#include "games/common/demonstration.h"
#include "games/tap_colors/fairground.h"
#include "games/tap_colors/panel.h"

namespace recollect {
namespace {

constexpr std::array kSequence{TC_GameColors::Red, TC_GameColors::Green};

/// The first two phases on the smallest wheel.
class TC_TutorialScript : public Demonstration {
 public:
  Ref<TC_GamePanel> wheel;

 private:
  Routine Play() override {
    wheel->TurnAllOff();
    co_await PlayPhase("TC_tutorial_look", 1);
    co_await PlayPhase("TC_tutorial_more", 2);
  }

  Routine PlayPhase(std::string captionCode, std::size_t length) {
    HideHand();
    Say(captionCode);
    // `length` may not exceed the two colours of kSequence. Both phases start from its first
    // colour, as in the game.
    for (std::size_t i = 0; i < length; ++i) {
      co_await Seconds(0.6f);
      wheel->TurnOn(kSequence[i]);
      co_await Seconds(0.9f);
      wheel->TurnAllOff();
    }
    co_await Seconds(0.4f);

    Say("TC_tutorial_tap");
    for (std::size_t i = 0; i < length; ++i) {
      co_await Seconds(0.3f);
      co_await TapOn(wheel->ButtonOf(kSequence[i]).node());
      // Nothing here listens to the lamps' presses, so the script lights the tapped lamp itself.
      wheel->TurnOn(kSequence[i]);
      co_await Seconds(0.5f);
      wheel->TurnAllOff();
    }
    co_await Seconds(0.5f);
  }
};

}  // namespace

void AddTapColorsTutorial(Tutorial_Script& panel) {
  AddFairground(panel.ground->node(), 0, 50);
  auto& script = panel.demo->Add<TC_TutorialScript>();
  Node& board = panel.demo->AddChild("DemoBoard").Centre({250, 250}, {0, 10});
  script.wheel = AddColorPanel(board, TC_PanelModes::PANEL_4);
  AddHand(script, panel);
}

}  // namespace recollect
