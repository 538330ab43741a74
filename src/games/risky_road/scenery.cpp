/*
 * Turns a theme into its colour and pictures, and shows the backdrop part of them. ArtOf builds
 * the picture names from one row of kThemes. AddRoadScenery places two strips that have no picture
 * until Show is called, and Show uses only the colour, the horizon and the foreground, leaving the
 * rest of the art to the field.
 */
#include "games/risky_road/scenery.h"

#include <string>

namespace recollect {
namespace {

constexpr Vec2 kStripSize{500, 130};

struct ThemeRow {
  std::uint32_t color;
  const char* animal;  ///< The theme's other pictures are named after it.
  const char* goal;
  std::array<const char*, 3> obstacles;
};

// The rows follow the order of RR_Theme, whose value is the index. A name given three times leaves
// just one picture to pick.
constexpr std::array<ThemeRow, kRoadThemeCount> kThemes{{
    {0x6DBB5F, "rabbit", "carrot", {"fox", "fox", "fox"}},
    {0xEFC780, "dog", "bone", {"crab", "cactus", "urchin"}},
    {0xA9B7DB, "mouse", "cheese", {"cat", "cat", "cat"}},
}};

Sprite Picture(const std::string& name) { return Sprite("risky_road/" + name); }

}  // namespace

RR_ThemeArt ArtOf(RR_Theme theme) {
  const ThemeRow& row = kThemes.at(static_cast<std::size_t>(theme));
  // The inner brackets make a std::string first, as two C strings cannot be added. The dog's road
  // becomes "risky_road/dog_road".
  const auto own = [&row](const std::string& part) { return Picture(row.animal + ("_" + part)); };
  return {
      .color = Rgb(row.color),
      .animal = Picture(row.animal),
      .goal = Picture(row.goal),
      .obstacles = {Picture(row.obstacles[0]), Picture(row.obstacles[1]),
                    Picture(row.obstacles[2])},
      .grounds = {own("ground_1"), own("ground_2"), own("ground_3")},
      .solution = own("road"),
      .horizon = own("horizon"),
      .foreground = own("foreground"),
  };
}

void RR_Scenery::Show(const RR_ThemeArt& art) const {
  BGimage->SetColor(art.color);
  horizon_->SetSprite(art.horizon);
  foreground_->SetSprite(art.foreground);
}

RR_Scenery& AddRoadScenery(Shape& ground, Insets insets) {
  auto& scenery = ground.node().Add<RR_Scenery>();
  scenery.BGimage = ground;
  scenery.horizon_ = AddImage(ground.node(), "Horizon", {});
  // The inset is negated because y grows upwards: a top of -44 puts the strip 44 above the edge.
  scenery.horizon_->node().Place(anchor::kTop, {0, -insets.top}, kStripSize);
  scenery.foreground_ = AddImage(ground.node(), "Foreground", {});
  scenery.foreground_->node().Place(anchor::kBottom, {0, insets.bottom}, kStripSize);
  return scenery;
}

}  // namespace recollect
