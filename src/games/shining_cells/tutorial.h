// The demonstration of shining cells.
#pragma once

namespace recollect {

class Tutorial_Script;

void AddShiningCellsTutorial(Tutorial_Script& panel);

}  // namespace recollect
