// The scene "CookingPizza".
#pragma once

namespace recollect {

class Node;

void BuildCookingPizzaScene(Node& root);

}  // namespace recollect
