// The demonstration of the bomb game.
#pragma once

namespace recollect {

class Tutorial_Script;

void AddBombTutorial(Tutorial_Script& panel);

}  // namespace recollect
