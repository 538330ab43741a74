// The scene "TapColors".
#pragma once

namespace recollect {

class Node;

void BuildTapColorsScene(Node& root);

}  // namespace recollect
