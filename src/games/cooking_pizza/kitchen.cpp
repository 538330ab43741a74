/*
 * Puts together the scenery of the kitchen from tiled surfaces and single pictures, for the game,
 * its end pictures and its tutorial. Children added later are drawn over earlier ones, so the
 * order of the calls decides what stands in front: wall, utensils, oven, chef, counter.
 */
#include "games/cooking_pizza/kitchen.h"

#include "engine/animator.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr Vec2 kChefSize{264, 330};
/// This much of the chef is behind the counter, so that he can bob.
constexpr float kChefSunk = 24;
constexpr float kCounterHeight = 100;
constexpr Color kCounterColor = Rgb(0x8D5832);

Image& AddProp(Node& parent, std::string name, const std::string& picture) {
  return AddImage(parent, std::move(name), Sprite("cooking_pizza/" + picture));
}

}  // namespace

Node& AddKitchenWall(Node& parent, std::string name) {
  return AddProp(parent, std::move(name), "wall_tile").SetTiles({64, 64}).node();
}

Node& AddWoodenTop(Node& parent) {
  return AddProp(parent, "Wood", "wood_tile").SetTiles({160, 160}).node();
}

Node& AddTablecloth(Node& parent, std::string name, float tileSize) {
  return AddProp(parent, std::move(name), "cloth_tile").SetTiles(Vec2(tileSize)).node();
}

// With a counter of 100 the chef's lower edge is at 76, which leaves 24 of him hidden. The bob
// lifts him by 6 at most, so his cut-off edge stays behind the counter. `pose` completes a
// picture's name, so it must be one for which there is a picture.
void AddChefAtCounter(Node& parent, const std::string& pose, float counterHeight) {
  Node& chef = AddProp(parent, "Cook", "chef_" + pose).node();
  chef.Place(anchor::kBottom, {0, counterHeight - kChefSunk}, kChefSize);
  chef.Add<Animator>()
      .AddDefaultClip("Bob")
      .Curve("", Property::OffsetY, {{0, 0}, {0.63f, 6}, {1.26f, 0}})
      .Looping();
  // Added after the chef, or he would stand in front of it.
  Node& counter = AddTablecloth(parent, "Counter", 48).DockBottom(counterHeight);
  AddShape(counter, "Edge", kCounterColor).node().DockTop(12);
}

Node& AddKitchen(Node& parent) {
  Node& kitchen = AddKitchenWall(parent, "Chef");
  AddProp(kitchen, "Utensils", "utensils").node().Place(anchor::kTop, {0, -140}, {170, 96});
  // It stands 2 lower than the counter's top, so that no gap shows between them.
  AddProp(kitchen, "Oven", "oven")
      .node()
      .Place(anchor::kBottom, {-150, kCounterHeight - 2}, {160, 160});
  AddChefAtCounter(kitchen, "showing", kCounterHeight);
  return kitchen;
}

}  // namespace recollect
