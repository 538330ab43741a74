// The demonstration of pairs of cards.
#pragma once

namespace recollect {

class Tutorial_Script;

void AddPairsTutorial(Tutorial_Script& panel);

}  // namespace recollect
