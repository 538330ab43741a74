/*
 * Plays a fixed round in the tutorial panel, with a moving hand in place of the player.
 * AddRiskyRoadTutorial builds the backdrop, the field and the hand. Play then fills the field,
 * hides the obstacles and draws kRoad through the same RR_Field methods as the game, with no
 * pointer events involved.
 */
#include "games/risky_road/tutorial.h"

#include <array>

#include "engine/random.h"
#include "games/common/demonstration.h"
#include "games/risky_road/field.h"

namespace recollect {
namespace {

constexpr int kSide = 3;
constexpr float kCellSize = 76;
constexpr float kStepSeconds = 0.45f;
/// From the rabbit in the top left corner, between the two foxes, to the carrot opposite.
constexpr std::array kRoad{0, 3, 4, 5, 8};
constexpr std::array kFoxes{1, 7};

RR_Layout DemoLayout() {
  RR_Layout layout(std::size_t{kSide} * kSide, RR_CellType::Nothing);
  layout[kRoad.front()] = RR_CellType::Character;
  layout[kRoad.back()] = RR_CellType::Goal;
  for (const int cell : kFoxes) layout[cell] = RR_CellType::Obstacle;
  return layout;
}

class RR_TutorialScript : public Demonstration {
 public:
  Ref<RR_Field> field;

 private:
  Routine Play() override {
    // The constant seed gives the same grounds at each showing.
    Random sameEveryTime(1);
    field->Populate(DemoLayout(), kSide, ArtOf(RR_Theme::Rabbit), sameEveryTime);
    Say("RR_tutorial_look");
    co_await Seconds(2.6f);
    field->HideObstacles();

    Say("RR_tutorial_draw");
    co_await Seconds(0.9f);
    co_await MoveHandTo(CellAt(0));
    HandFingerDown();
    field->StartRoad(kRoad.front());
    co_await Seconds(0.3f);
    for (std::size_t place = 1; place < kRoad.size(); ++place) {
      // The road grows as the finger crosses the edge, half way.
      CallLater(kStepSeconds / 2, [this, place] { field->StepTo(kRoad[place]); });
      co_await MoveHandTo(CellAt(place), kStepSeconds);
    }
    co_await Seconds(0.3f);
    HandFingerUp();
    field->RevealObstacles();
    co_await Seconds(0.6f);
  }

  // Takes a place on the road, not a cell number: place 2 is cell 4.
  Node& CellAt(std::size_t place) const { return field->cells()[kRoad[place]]->node(); }
};

}  // namespace

void AddRiskyRoadTutorial(Tutorial_Script& panel) {
  auto& script = panel.demo->Add<RR_TutorialScript>();
  AddRoadScenery(*panel.ground, {.top = -44, .bottom = -64}).Show(ArtOf(RR_Theme::Rabbit));
  script.field = AddRoadField(panel.demo->AddChild("DemoField"));
  // Populate sets only the columns of the grid, so the size given here holds for each showing.
  script.field->SetCellSize(kCellSize);
  AddHand(script, panel);
}

}  // namespace recollect
