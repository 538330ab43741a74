// The languages that a device can have. The numbers are stored, and the names head table columns.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace recollect {

// clang-format off
enum class Language : std::uint8_t {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
  Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
  Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown,
};
// clang-format on

std::string_view NameOf(Language language);
/// By its exact name.
std::optional<Language> LanguageNamed(std::string_view name);
/// By the device's locale.
Language DeviceLanguage();

}  // namespace recollect
