/*
 * Draws the widget gallery, saves a picture of it and checks that no listed node overflows.
 */
#include "gallery/gallery.h"

#include "support/harness.h"

namespace recollect {
namespace {

using GalleryTest = EngineTest;

/// Leaves gallery.png beside the program, to be looked at.
TEST_F(GalleryTest, EveryWidgetPutsInkOnTheScreen) {
  BuildGallery(Stage());
  Step(0.1);
  EXPECT_TRUE(Shot(AssetsFolder() + "/../gallery.png"));
  const std::vector<Pixel> whole = Picture().pixels;
  for (const SeenNode& seen : Screen()) {
    EXPECT_FALSE(seen.overflows) << seen.path;
    Node& node = *FindNode(seen.path);
    const float opacity = node.opacity();
    // With the node made invisible, an unchanged picture would mean that it draws nothing.
    node.SetOpacity(0);
    EXPECT_FALSE(Picture().pixels == whole) << seen.path;
    node.SetOpacity(opacity);
  }
}

}  // namespace
}  // namespace recollect
