// The addresses, ids and keys that a publisher fills in, from assets/settings.json.
#pragma once

#include <string>
#include <string_view>

#include "foundation/json.h"

namespace recollect {

/// The value at a path of member names such as "links.store"; a missing one is logged and is null.
Json Setting(std::string_view path);
/// The same for a text; empty when there is none.
std::string SettingText(std::string_view path);

}  // namespace recollect
