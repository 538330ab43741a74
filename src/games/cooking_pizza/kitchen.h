// The setting of cooking pizza: the chef's kitchen, and the wood on which the pizza is made.
#pragma once

#include <string>

namespace recollect {

class Node;

// Each of these three fills its parent.
Node& AddKitchenWall(Node& parent, std::string name);
Node& AddWoodenTop(Node& parent);
Node& AddTablecloth(Node& parent, std::string name, float tileSize);

/// The chef bobs behind a counter along the bottom. `pose` is "showing", "happy" or "sad".
void AddChefAtCounter(Node& parent, const std::string& pose, float counterHeight);

/// Named "Chef": the wall, the oven, and the chef who tells the recipe.
Node& AddKitchen(Node& parent);

}  // namespace recollect
