// The demonstration of tap colours.
#pragma once

namespace recollect {

class Tutorial_Script;

void AddTapColorsTutorial(Tutorial_Script& panel);

}  // namespace recollect
