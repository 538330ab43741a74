/*
 * Fills a scrolling grid with one button per loaded level and raises LevelPressed when one is
 * tapped. AddLevelSelector builds the layer and sets the container and the scroll view, which
 * PopulateLevels needs. Populating again is fine, as the old buttons are destroyed first.
 */
#include "games/common/level_selector.h"

#include "engine/grid_layout.h"
#include "games/common/level_button.h"

namespace recollect {
namespace {

constexpr float kButtonRowHeight = 88;
constexpr int kPhoneColumns = 3;
constexpr int kTabletColumns = 5;
constexpr float kNarrowestTablet = 440;

}  // namespace

void LevelSelectorView::PopulateLevels(const LevelLoader& loader) {
  levelsContainer_->DestroyChildren();
  const auto nextToPlay = loader.NextToPlay();
  for (const auto& level : loader.levels()) {
    PushButton& button = *AddLevelButton(*levelsContainer_, *level).buttonImage_;
    // The index is captured by value, since the handler outlives the loop; level 1 raises 0.
    button.OnTap(*this, [this, index = level->Number() - 1] { LevelPressed.Raise(index); });
    // With all levels locked `nextToPlay` is null, equals none of them, and the grid does not
    // scroll.
    if (level == nextToPlay) StartRoutine(ScrollTo(button.node()));
  }
}

Routine LevelSelectorView::ScrollTo(Ref<Node> button) {
  // The button is centred only after the frame that added it has ended. It may have been destroyed
  // by another rebuild meanwhile, hence the check.
  co_await EndOfFrame();
  if (button) levelScroll_->CentreOn(*button);
}

LevelSelectorView& AddLevelSelector(Node& parent) {
  Node& layer = parent.AddChild("LevelSelector");
  auto& selector = layer.Add<LevelSelectorView>();
  AddBackground(layer);

  Node& view = layer.AddChild("LevelScroll");
  Node& levels = view.AddChild("Levels").DockTop(0);
  auto& grid = levels.Add<GridLayout>(Grid{
      .cellSize = {0, kButtonRowHeight},
      .spacing = {kGap, kGap},
      .padding = {kMargin, kMargin, kHeaderHeight + kMargin, kMargin},
      .fillsWidth = true,
      .fitsContent = true,
  });
  layer.Add<CustomLayout>([&grid](Vec2 size) {
    // A width of 439 gives three columns, 440 gives five.
    grid.Edit().columns = size.x < kNarrowestTablet ? kPhoneColumns : kTabletColumns;
  });

  selector.levelsContainer_ = levels;
  selector.levelScroll_ = view.Add<ScrollView>(levels);
  return selector;
}

}  // namespace recollect
