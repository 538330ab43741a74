// The scene "ShoppingList".
#pragma once

namespace recollect {

class Node;

void BuildShoppingListScene(Node& root);

}  // namespace recollect
