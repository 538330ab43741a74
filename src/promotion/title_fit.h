// Makes a title that is not ours fit its box without going below the smallest type.
#pragma once

#include <string_view>

namespace recollect {

class Text;

/// Shows the title in lines no wider than the label's node and no higher than `mostHeight`
/// together, and returns their height at the label's smallest size. A word that is too wide is
/// divided with hyphens; only a title that is then still too long is cut short.
float FitTitle(Text& label, std::string_view title, float mostHeight);

}  // namespace recollect
