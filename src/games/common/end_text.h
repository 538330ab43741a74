// The words that greet a score.
#pragma once

#include <string>
#include <string_view>

namespace recollect {

class Random;

/// The prefix, the letter of the score's band and the number of one of that band's texts, such as
/// "PC_levelcompleted_c2".
std::string EndTextCodeByBand(std::string_view prefix, int score, Random& random);

}  // namespace recollect
