// The scene "BouncingBalls".
#pragma once

namespace recollect {

class Node;

void BuildBouncingBallsScene(Node& root);

}  // namespace recollect
