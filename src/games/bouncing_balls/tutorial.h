// The demonstration of bouncing balls.
#pragma once

namespace recollect {

class Tutorial_Script;

void AddBouncingBallsTutorial(Tutorial_Script& panel);

}  // namespace recollect
