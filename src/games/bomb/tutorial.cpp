/*
 * Stages a scripted round of the bomb game in the tutorial panel: the code is shown, taken away,
 * typed and confirmed by a drawn hand. The script drives the bomb, keypad and paper directly, with
 * no game manager, so each change on the display is made by the script itself. Its references have
 * to be filled before the routine runs.
 */
#include "games/bomb/tutorial.h"

#include "games/bomb/bomb.h"
#include "games/bomb/keypad.h"
#include "games/bomb/paper.h"
#include "games/bomb/rules.h"
#include "games/bomb/workshop.h"
#include "games/common/demonstration.h"

namespace recollect {
namespace {

constexpr std::string_view kCode = "427";
constexpr float kDemoBenchHeight = 84;

/// One round, on a keypad of digits.
class B_TutorialScript : public Demonstration {
 public:
  Ref<B_Bomb> bomb;
  Ref<B_Keypad> keypad;
  Ref<B_Paper> paper;

 private:
  Routine Play() override {
    Say("B_tutorial_look");
    // The routine is played over and over on the same pieces, so it first undoes what the last
    // showing left: the typed code, the final mood and the open keypad.
    bomb->Display("");
    bomb->SetMood(B_Mood::Watching);
    keypad->SetLocked(true);
    paper->Show(kCode);
    co_await Seconds(2.6f);
    co_await paper->MoveAway();

    Say("B_tutorial_type");
    bomb->SetMood(B_Mood::Worried);
    keypad->SetLocked(false);
    std::string typed;
    for (const char digit : kCode) {
      // The digit's index in `kDigits` picks the button, so the keypad has to be populated from
      // that same string.
      co_await TapOn(keypad->changingButtons->Child(kDigits.find(digit)));
      typed += digit;
      bomb->Display(typed);
      co_await Seconds(0.4f);
    }

    Say("B_tutorial_confirm");
    co_await Seconds(0.4f);
    co_await TapOn(keypad->confirmButton->node());
    bomb->SetMood(B_Mood::Defused);
    co_await Seconds(1);
  }
};

}  // namespace

void AddBombTutorial(Tutorial_Script& panel) {
  AddWorkshop(panel.ground->node(), kDemoBenchHeight);
  auto& script = panel.demo->Add<B_TutorialScript>();
  Node& board = panel.demo->AddChild("DemoBoard").Centre({291, 360}).SetScale(0.82f);
  script.bomb = AddBomb(board);
  script.bomb->node().Place(anchor::kTop, {0, -18}, kBombSize).SetScale(0.88f);
  script.keypad = AddKeypad(board);
  script.keypad->PopulateButtonLayout(kDigits);
  script.paper = AddPaper(script.keypad->node());
  AddHand(script, panel);
}

}  // namespace recollect
