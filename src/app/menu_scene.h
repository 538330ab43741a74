// The main menu: the daily entries, the games and the promotion, in one list that scrolls.
#pragma once

namespace recollect {

class Node;

void BuildMenuScene(Node& root);

}  // namespace recollect
