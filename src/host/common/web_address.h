// Decides which addresses may be handed to a browser.
#pragma once

#include <string_view>

namespace recollect {

/// True for an http or https address. Anything else is logged and refused.
bool MayOpenInBrowser(std::string_view url);

}  // namespace recollect
