/*
 * Builds the shop's room and shelves, and runs the single slots. `AddShelves` makes empty slots
 * once; `SetItemProperties` then stocks them for each level and undoes what an earlier `Pick` left
 * behind. A slot knows whether its product is on the list but keeps no score.
 */
#include "games/shopping_list/shop.h"

namespace recollect {
namespace {

constexpr int kSlotsPerShelf = 3;
constexpr float kAwningHeight = 42;
/// One green and one white stripe.
constexpr float kAwningTileWidth = 56;
constexpr float kPlankHeight = 13;
constexpr float kPostWidth = 9;
constexpr float kPickedMarkSize = 42;
constexpr Color kWoodColor = Rgb(0xC58B52);
constexpr Color kSkirtingColor = Rgb(0x1FA391);
constexpr Color kWallColor = Rgb(0xF7E9D0);

// The face ends 9 above the slot's foot while the plank is 13 high, so a product overlaps the
// plank by 4 and seems to stand on it.
SL_ShopItem& AddSlot(Node& shelf, std::string name) {
  PushButton& button = AddBareButton(shelf, std::move(name));
  auto& slot = button.node().Add<SL_ShopItem>();
  slot.button_ = button;
  button.face().Fill({4, 4, 6, kPlankHeight - 4}).SetOrigin(anchor::kBottom);
  slot.image_ = AddImage(button.face(), "Product", {});
  return slot;
}

}  // namespace

void SL_ShopItem::SetItemProperties(const Item& item) {
  // Tweens of the last pick may still be moving the picture or growing the mark, so they stop
  // before the mark is destroyed. One stopped halfway leaves the picture displaced, which is why
  // its offset is reset below.
  StopAllTweens();
  if (checkedImage_) checkedImage_->Destroy();
  itemInList_ = item.isItemInList_;
  if (item.itemSprite_) item.itemSprite_.Prepare();
  image_->SetSprite(item.itemSprite_).node().SetOffset({0, 0});
  // An item without a sprite is a gap on the shelf.
  button_->SetInteractable(static_cast<bool>(item.itemSprite_));
}

void SL_ShopItem::Pick() {
  constexpr float kHop = 14;
  constexpr float kShake = 9;
  // Keeps one product from being tapped twice and using up two taps.
  button_->SetInteractable(false);
  // Starts at scale 0, for the tween below to let it pop up.
  checkedImage_ = AddMark(node(), itemInList_, kPickedMarkSize).SetPosition({32, -14}).SetScale(0);
  StartTween().Scale(*checkedImage_, 1, 0.25f, Ease::OutBack);

  // The picture's tween is separate from the mark's, so the two run side by side: a right product
  // hops and bounces back, a wrong one shakes sideways. Both end at offset 0.
  Node& picture = image_->node();
  if (itemInList_) {
    StartTween()
        .Shift(picture, {0, kHop}, 0.12f, Ease::OutQuad)
        .Shift(picture, {0, 0}, 0.35f, Ease::OutBounce);
  } else {
    StartTween()
        .Shift(picture, {-kShake, 0}, 0.06f)
        .Shift(picture, {kShake, 0}, 0.1f)
        .Shift(picture, {0, 0}, 0.1f);
  }
}

void AddShopRoom(Node& setting, float floorHeight) {
  AddImage(setting, "Wallpaper", Sprite("shopping_list/wall_tile")).SetTiles({64, 64});
  Node& floor =
      AddImage(setting, "Floor", Sprite("shopping_list/floor_tile")).SetTiles({48, 48}).node();
  floor.DockBottom(floorHeight);
  // The negative inset lifts the strip by its own height, so that it lies on the wall just above
  // the floor.
  AddShape(floor, "Skirting", kSkirtingColor).node().DockTop(8, {.top = -8});
}

std::vector<Ref<SL_ShopItem>> AddShelves(Node& parent, int rows, const std::string& prefix) {
  AddShape(parent, "Frame", palette::LipOf(kWoodColor), 8).node().Fill({4, 4, 4, 0});
  Node& wall = AddShape(parent, "Wall", kWallColor).node();
  // The wall lies 9 further in than the frame on either side, and the strips of frame left visible
  // are the posts. Its upper edge is hidden behind the awning.
  wall.Fill({4 + kPostWidth, 4 + kPostWidth, kAwningHeight / 2, kPlankHeight / 2});
  AddImage(parent, "Awning", Sprite("shopping_list/awning_tile"))
      .SetTiles({kAwningTileWidth, kAwningHeight})
      .node()
      .DockTop(kAwningHeight);

  // Starts 4 above the awning's lower edge, so no gap shows between them.
  Node& shelves = parent.AddChild("Shelves").Fill({.top = kAwningHeight - 4});
  shelves.Add<ListLayout>(List{.sharesLength = true});
  std::vector<Ref<SL_ShopItem>> slots;
  for (int row = 0; row < rows; ++row) {
    Node& shelf = shelves.AddChild("Shelf");
    shelf.AddChild("Plank").DockBottom(kPlankHeight).Add<Slab>(kWoodColor, 5);
    Node& places = shelf.AddChild("Slots").Fill(Insets::Sides(4 + kPostWidth));
    places.Add<ListLayout>(List{.axis = Axis::Horizontal, .sharesLength = true});
    // The running number goes on from shelf to shelf: place 1 of row 2 is slot 2 x 3 + 1 = 7, both
    // in its name and in the returned vector.
    for (int i = 0; i < kSlotsPerShelf; ++i)
      slots.emplace_back(AddSlot(places, prefix + std::to_string(slots.size())));
  }
  return slots;
}

}  // namespace recollect
