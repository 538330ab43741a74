/*
 * Builds a small board of its own and a script that plays one round on it. The script deals fixed
 * cells, lights them, darkens them, and then has the hand tap those same cells in order.
 */
#include "games/shining_cells/tutorial.h"

#include <array>

#include "games/common/demonstration.h"
#include "games/shining_cells/cell.h"
#include "games/shining_cells/house.h"

namespace recollect {
namespace {

constexpr int kSide = 3;
constexpr int kCells = kSide * kSide;
constexpr float kCellSize = 60;
// Indices into `cells`, so each must stay below `kCells`, which is 9.
constexpr std::array kLitCells{0, 5, 7};

class SC_TutorialScript : public Demonstration {
 public:
  std::array<Ref<SC_Cell>, kCells> cells;

 private:
  Routine Play() override {
    // Every cell is dealt unlit first, so that just the three chosen ones differ.
    for (const auto& cell : cells) cell->Deal(false);
    for (const int index : kLitCells) cells[index]->Deal(true);

    Say("SC_tutorial_look");
    co_await Seconds(0.6f);
    for (const auto& cell : cells) cell->ShowValueToMemorize();
    co_await Seconds(2.4f);
    for (const auto& cell : cells) cell->TurnOff();

    Say("SC_tutorial_tap");
    co_await Seconds(0.7f);
    for (const int index : kLitCells) {
      co_await TapOn(cells[index]->node());
      cells[index]->Press();
      co_await Seconds(0.5f);
    }
  }
};

}  // namespace

// The script is added before its cells exist; `Play` dereferences all nine, so the loop below must
// have filled them before it runs.
void AddShiningCellsTutorial(Tutorial_Script& panel) {
  auto& script = panel.demo->Add<SC_TutorialScript>();
  AddNightSky(*panel.ground, anchor::kTopRight);
  SC_House& house = AddHouse(panel.demo->AddChild("DemoHouse").Fill({.top = 4, .bottom = 8}));
  house.FitAround(kSide, kCellSize);
  for (auto& cell : script.cells) cell = AddWindowCell(house.cellContainer_->node(), "DemoCell");
  AddHand(script, panel);
}

}  // namespace recollect
