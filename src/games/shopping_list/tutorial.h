// The demonstration of the shopping list.
#pragma once

namespace recollect {

class Tutorial_Script;

void AddShoppingTutorial(Tutorial_Script& panel);

}  // namespace recollect
