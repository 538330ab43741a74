/*
 * Answers the promotion's language questions from one table of codes, device languages and button
 * texts. Both lookups go through `CodeWith` and may find nothing; the functions that must return a
 * language then fall back to the device's, and at last to English.
 */
#include "promotion/utilities.h"

#include <array>

namespace recollect::Utilities {
namespace {

struct Row {
  std::string_view code;
  Language language;
  std::string_view moreGames;
};

/// In the order of `LanguageCode`.
constexpr std::array<Row, 8> kLanguages{{
    {"EN", Language::English, "More Games"},
    {"ES", Language::Spanish, "Más Juegos"},
    {"FR", Language::French, "Plus de Jeux"},
    {"IT", Language::Italian, "Più Giochi"},
    {"PT", Language::Portuguese, "Mais Jogos"},
    {"DE", Language::German, "Mehr Spiele"},
    {"RU", Language::Russian, "Больше Игр"},
    {"ID", Language::Indonesian, "Permainan Lainnya"},
}};

template <class T>
std::optional<LanguageCode> CodeWith(T Row::*field, T value) {
  // By reference, because the row's address gives its index, which is the enum's value: the ES row
  // lies 1 past the start and gives code 1.
  for (const Row& row : kLanguages) {
    if (row.*field == value) return static_cast<LanguageCode>(&row - kLanguages.data());
  }
  return std::nullopt;
}

}  // namespace

std::optional<LanguageCode> LanguageCodeNamed(std::string_view name) {
  return CodeWith(&Row::code, name);
}

std::optional<LanguageCode> LanguageCodeOf(Language language) {
  return CodeWith(&Row::language, language);
}

LanguageCode GetSystemLanguage() {
  return LanguageCodeOf(DeviceLanguage()).value_or(LanguageCode::EN);
}

// The match is exact, so "es" is not found and gives the device's language.
LanguageCode GetLanguageCodeFromString(std::string_view text) {
  return LanguageCodeNamed(text).value_or(GetSystemLanguage());
}

std::string_view MoreGamesLocalization(LanguageCode language) {
  return kLanguages.at(static_cast<std::size_t>(language)).moreGames;
}

}  // namespace recollect::Utilities
