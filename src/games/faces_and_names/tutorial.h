// The demonstration of faces and names.
#pragma once

namespace recollect {

class Tutorial_Script;

void AddFacesAndNamesTutorial(Tutorial_Script& panel);

}  // namespace recollect
