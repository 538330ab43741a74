// The shopping list itself: a sheet on a clipboard, as long as what is written on it.
#pragma once

#include <vector>

#include "games/shopping_list/products.h"
#include "theme/pieces.h"

namespace recollect {

class SL_PaperList : public Component {
 public:
  void Write(const std::vector<Item>& items);

  Ref<Node> listItemContainer_;
  std::size_t leastLines_ = 6;  ///< A shorter list is followed by blank lines.
};

/// In the middle of its parent, and scaled down if that is too small.
SL_PaperList& AddPaperList(Node& parent);

}  // namespace recollect
