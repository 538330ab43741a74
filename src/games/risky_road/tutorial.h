// The demonstration of risky road.
#pragma once

namespace recollect {

class Tutorial_Script;

void AddRiskyRoadTutorial(Tutorial_Script& panel);

}  // namespace recollect
