// The demonstration of remember faces.
#pragma once

namespace recollect {

class Tutorial_Script;

void AddRememberFacesTutorial(Tutorial_Script& panel);

}  // namespace recollect
