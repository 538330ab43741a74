// The demonstration of find the new.
#pragma once

namespace recollect {

class Tutorial_Script;

void AddFindTheNewTutorial(Tutorial_Script& panel);

}  // namespace recollect
