/*
 * Plays a scripted round on a small board of its own: all four cards are shown and hidden, then a
 * hand finds the two pairs. AddPairsTutorial builds the board and fills the script's cards, which
 * must be done before Play runs, since it uses all four.
 */
#include "games/pairs_of_cards/tutorial.h"

#include <array>

#include "engine/grid_layout.h"
#include "games/common/demonstration.h"
#include "games/pairs_of_cards/card.h"
#include "games/pairs_of_cards/table.h"

namespace recollect {
namespace {

/// Four cards, of which the first and the last are a pair, and the two between them.
class PC_TutorialScript : public Demonstration {
 public:
  // In slot order. With two columns, slots 0 and 3 lie on one diagonal, and 1 and 2 on the other.
  std::array<Ref<PC_Card>, 4> cards;
  Sprite Figure1Sprite{"pairs_of_cards/animals/fox"};
  Sprite Figure2Sprite{"pairs_of_cards/animals/frog"};

 private:
  Routine Play() override {
    for (const int slot : {0, 3}) cards[slot]->Deal(Figure1Sprite, 0, false);
    for (const int slot : {1, 2}) cards[slot]->Deal(Figure2Sprite, 1, false);

    Say("PC_tutorial_look");
    co_await Seconds(0.6f);
    for (const auto& card : cards) card->ShowCard();
    co_await Seconds(2.4f);
    for (const auto& card : cards) card->HideCard();

    Say("PC_tutorial_find");
    co_await Seconds(0.6f);
    co_await FindPair(cards[0], cards[3]);
    co_await FindPair(cards[1], cards[2]);
  }

  // The cards are passed by value, so the routine keeps its own references while it is suspended.
  Routine FindPair(Ref<PC_Card> first, Ref<PC_Card> second) {
    co_await TapOn(first->node());
    first->ShowCard();
    co_await Seconds(0.4f);
    co_await TapOn(second->node());
    second->ShowCard();
    // Nothing is compared here: Play names the slots that it dealt the same picture.
    first->Resolve();
    second->Resolve();
    co_await Seconds(0.8f);
  }
};

}  // namespace

void AddPairsTutorial(Tutorial_Script& panel) {
  auto& script = panel.demo->Add<PC_TutorialScript>();
  AddCardTable(panel.ground->node(), {8, 8, 46, 46});
  Node& board = panel.demo->AddChild("DemoBoard");
  board.Add<GridLayout>(Grid{.columns = 2, .cellSize = {86, 90}, .spacing = {10, 10}});
  for (auto& card : script.cards) card = AddPlayingCard(board, "DemoCard");
  AddHand(script, panel);
}

}  // namespace recollect
