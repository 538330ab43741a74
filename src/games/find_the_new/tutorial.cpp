/*
 * Demonstrates a round with two shown pictures and four to choose from, using the real cards and
 * the real curtain. Play deals the first pair and shows the curtain; its Closed signal calls
 * ChangeToGame, which deals the second grid while Play is still waiting.
 */
#include "games/find_the_new/tutorial.h"

#include <initializer_list>

#include "engine/grid_layout.h"
#include "games/common/demonstration.h"
#include "games/find_the_new/card.h"
#include "games/find_the_new/theatre.h"

namespace recollect {
namespace {

/// A frog and a car are shown; they come back with a flower and a shoe.
class FN_TutorialScript : public Demonstration {
 public:
  void ChangeToGame() {
    Say("FN_tapnew");
    // The new pictures must stay first and last, since Play taps children 0 and 3.
    Deal({"flower", "car", "frog", "shoe"});
  }

  Ref<Node> cards;
  Ref<Node> blueFade;

 private:
  Routine Play() override {
    // Calls off a curtain that an earlier run may have left in motion.
    blueFade->Hide();
    Say("FN_tutorial_look");
    Deal({"frog", "car"});
    co_await Seconds(2.6f);
    blueFade->Show();
    // Long enough for the curtain to close, swap the cards and open again, which takes 0.95
    // seconds.
    co_await Seconds(1.6f);
    co_await Solve(cards->Child(0));
    co_await Solve(cards->Child(3));
  }

  void Deal(std::initializer_list<std::string> pictures) const {
    cards->DestroyChildren();
    for (const std::string& picture : pictures) {
      AddPictureCard(*cards, "DemoCard", Sprite("find_the_new/cards/" + picture));
    }
  }

  Routine Solve(Ref<Node> card) {
    co_await TapOn(card);
    card->Get<FN_Card>()->SetStatus(FN_CardStatus::Solved);
    co_await Seconds(0.7f);
  }
};

}  // namespace

void AddFindTheNewTutorial(Tutorial_Script& panel) {
  auto& script = panel.demo->Add<FN_TutorialScript>();
  AddTheatre(*panel.ground, 0);
  script.cards = panel.demo->AddChild("DemoBoard");
  script.cards->Add<GridLayout>(Grid{.columns = 2, .cellSize = {98, 98}, .spacing = {8, 8}});

  Node& front = *panel.demo->parent();
  // Added to the parent of the demo, so that it covers the cards rather than joining them.
  FN_BlueFadeScript& curtain = AddCurtain(front);
  curtain.Closed.Subscribe(script, &FN_TutorialScript::ChangeToGame);
  script.blueFade = curtain.node();
  AddValance(front, -30);
  AddHand(script, panel);
}

}  // namespace recollect
