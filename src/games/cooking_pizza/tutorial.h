// The demonstration of cooking pizza.
#pragma once

namespace recollect {

class Tutorial_Script;

void AddPizzaTutorial(Tutorial_Script& panel);

}  // namespace recollect
