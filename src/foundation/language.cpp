/*
 * Maps Language values to names and locale codes, and back, through one table. A value indexes the
 * table directly; a name or code is searched for from the top, and the position of its row becomes
 * the value. The device's locale is cut down to its language part before that search.
 */
#include "foundation/language.h"

#include <array>
#include <string>

#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/host.h"

namespace recollect {
namespace {

// One row of kLanguages. The rows must stand in the order of the enum, since only their position
// ties them to it.
struct Names {
  std::string_view name;
  std::string_view localeCode;
};

// clang-format off
constexpr std::array<Names, static_cast<std::size_t>(Language::Unknown) + 1> kLanguages{{
    {"Afrikaans", "af"}, {"Arabic", "ar"}, {"Basque", "eu"}, {"Belarusian", "be"},
    {"Bulgarian", "bg"}, {"Catalan", "ca"}, {"Chinese", "zh"}, {"Czech", "cs"}, {"Danish", "da"},
    {"Dutch", "nl"}, {"English", "en"}, {"Estonian", "et"}, {"Faroese", "fo"}, {"Finnish", "fi"},
    {"French", "fr"}, {"German", "de"}, {"Greek", "el"}, {"Hebrew", "he"}, {"Hungarian", "hu"},
    {"Icelandic", "is"}, {"Indonesian", "id"}, {"Italian", "it"}, {"Japanese", "ja"},
    {"Korean", "ko"}, {"Latvian", "lv"}, {"Lithuanian", "lt"}, {"Norwegian", "nb"},
    {"Polish", "pl"}, {"Portuguese", "pt"}, {"Romanian", "ro"}, {"Russian", "ru"},
    {"SerboCroatian", "sr"}, {"Slovak", "sk"}, {"Slovenian", "sl"}, {"Spanish", "es"},
    {"Swedish", "sv"}, {"Thai", "th"}, {"Turkish", "tr"}, {"Ukrainian", "uk"}, {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh"}, {"ChineseTraditional", "zh"}, {"Hindi", "hi"}, {"Unknown", ""},
}};
// clang-format on

std::optional<Language> FirstWith(std::string_view Names::*field, std::string_view value) {
  // The first match wins: "zh" stands in three rows and gives Chinese, never ChineseSimplified or
  // ChineseTraditional.
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    if (kLanguages[i].*field == value) return static_cast<Language>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string_view NameOf(Language language) {
  // Throws std::out_of_range for a number beyond Unknown.
  return kLanguages.at(static_cast<std::size_t>(language)).name;
}

std::optional<Language> LanguageNamed(std::string_view name) {
  return FirstWith(&Names::name, name);
}

Language DeviceLanguage() {
  const std::string locale = TheHost().device().Locale();
  // "en_US.UTF-8" is cut to "en" and gives English. A locale without a separator is used whole,
  // because substr takes npos as the rest.
  return FirstWith(&Names::localeCode, locale.substr(0, locale.find_first_of("_-.@")))
      .value_or(Language::Unknown);
}

}  // namespace recollect
