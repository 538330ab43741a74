// The first names of the people, by language and gender. The table has a column "SEXO" that says
// "HOMBRE" (man) or "MUJER" (woman), and a column for each language.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/language.h"

namespace recollect {

class Random;

using NameList = std::vector<std::string>;

enum class FC_Gender : std::uint8_t { MALE, FEMALE };

class NameTextsContainer {
 public:
  explicit NameTextsContainer(std::string_view table) : texts_(Read(table)) {}

  /// Adds the languages that are not yet held.
  void Merge(std::string_view table);
  /// In the order of the columns.
  std::vector<Language> GetLanguages() const;
  int GetCodeCount(Language language) const;

  /// Logs an error when there is no such list.
  std::optional<NameList> GetText(Language language, std::string_view code) const;
  /// Empty when there is no such list.
  NameList TryGetGenderText(Language language, std::string_view code) const;
  /// The men's names, then the women's.
  NameList TryGetAllText(Language language) const;

  static std::string FormatText(std::string_view text);

 private:
  using ByGender = std::map<std::string, NameList, std::less<>>;
  using ByLanguage = std::vector<std::pair<Language, ByGender>>;

  static ByLanguage Read(std::string_view table);
  const ByGender* Find(Language language) const;
  const NameList* Find(Language language, std::string_view code) const;

  ByLanguage texts_;
};

/// The names of one language, to draw from.
class Names {
 public:
  Names(std::string_view table, Language language);

  /// A language that has no column gets the English names.
  void ReloadNames(Language language);

  /// Each draws a name that is not among `taken`, or nothing when none is left.
  std::optional<std::string> GetRandomName(const NameList& taken, Random& random) const;
  std::optional<std::string> GetRandomNameByGender(FC_Gender gender, const NameList& taken,
                                                   Random& random) const;

 private:
  NameTextsContainer textContainer;
  NameList hombresNames;
  NameList mujeresNames;
  NameList allNames;
};

}  // namespace recollect
