// Tells the links that may be opened or downloaded from all others.
#pragma once

#include <string_view>

namespace recollect {

/// An absolute http or https address with a host, and no control characters.
bool IsWebLink(std::string_view url);

}  // namespace recollect
