// The shop: shelves under an awning, and the products that stand on them.
#pragma once

#include <string>
#include <vector>

#include "games/shopping_list/products.h"
#include "theme/pieces.h"

namespace recollect {

class SL_ShopItem : public Component {
 public:
  /// Puts the item there, not yet picked. An empty one leaves a gap that cannot be pressed.
  void SetItemProperties(const Item& item);
  /// Marks it as right or wrong, for good.
  void Pick();
  bool itemInList() const { return itemInList_; }

  Ref<PushButton> button_;
  Ref<Image> image_;

 private:
  Ref<Node> checkedImage_;
  bool itemInList_ = false;
};

/// The wallpaper and the floor.
void AddShopRoom(Node& setting, float floorHeight);

/// Fills `parent` with shelves, and returns their slots row by row, named `prefix` and a number.
std::vector<Ref<SL_ShopItem>> AddShelves(Node& parent, int rows, const std::string& prefix);

}  // namespace recollect
