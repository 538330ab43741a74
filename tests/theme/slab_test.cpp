// A slab paints its lip and its face, and says of each where it hides what lies beneath, so that
// what a card covers is spared the painting.
#include "theme/slab.h"

#include <algorithm>

#include "engine/draw_order.h"
#include "engine/engine.h"
#include "support/harness.h"

namespace recollect {
namespace {

class SlabTest : public EngineTest {
 protected:
  /// The items of a slab 120 by 80 over a smaller one.
  std::vector<DrawItem> PaintCard(float cornerRadius, float sunk) {
    Stage().DestroyChildren();
    Node& card = Stage().AddChild("Card").Centre({120, 80});
    card.AddChild("Arrow").Centre({20, 20}).Add<Slab>(Rgb(0x2050C0));
    Node& lid = card.AddChild("Lid").Fill();
    auto& slab = lid.Add<Slab>(Rgb(0xF0A030), cornerRadius);
    slab.SetSunk(sunk);
    StepFrames(1);
    DrawList list;
    engine().drawOrder().Paint(list);
    const auto lidItems = std::find_if(list.items.begin(), list.items.end(), [](const auto& item) {
      return item.size == Vec2{120, 80 - kLip};
    });
    return {lidItems, list.items.end()};
  }
};

TEST_F(SlabTest, ItsLipAndItsFaceEachHideWhatLiesBeneathThemLessTheirCorners) {
  constexpr Rect kBox{0, 0, 120, 80 - kLip};
  struct Case {
    float cornerRadius;
    float sunk;
    OpaqueArea opaque;
  };
  const Case cases[] = {
      {kCorner, 0, OpaqueArea::Rounded(kBox, {kCorner, kCorner})},
      {kCorner, kLip, OpaqueArea::Rounded(kBox, {kCorner, kCorner})},
      {0, 0, {kBox, kBox}},
      // A pill: its ends are round from top to bottom.
      {100, 0, {{}, {kBox.height / 2, 0, kBox.width - kBox.height, kBox.height}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "radius " << each.cornerRadius << ", sunk " << each.sunk);
    const auto items = PaintCard(each.cornerRadius, each.sunk);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].opaque, each.opaque) << "the lip";
    EXPECT_EQ(items[1].opaque, each.opaque) << "the face";
    EXPECT_NE(items[0].color, items[1].color);
  }
}

}  // namespace
}  // namespace recollect
