// A scene with every widget on it, for judging the drawing by eye and for testing it whole.
#pragma once

namespace recollect {

class Node;

void BuildGallery(Node& root);

}  // namespace recollect
