// The ads service as this app ships it, with its adapters and the components around it.
#pragma once

namespace recollect {

class Node;

void AddAds(Node& node);

}  // namespace recollect
