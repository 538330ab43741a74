// The texts of any number of tables, by language and code.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/language.h"

namespace recollect {

class TextsContainer {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;
  /// In order of first appearance.
  using LanguageTexts = std::vector<std::pair<Language, Texts>>;

  TextsContainer() = default;
  TextsContainer(std::string_view name, std::string_view table) { Merge(name, table); }

  /// What is wrong with a row is logged with the table's name and the line; the rest is read.
  static LanguageTexts Read(std::string_view name, std::string_view table);
  /// The first table that has a text for a language and code wins.
  void Merge(std::string_view name, std::string_view table);

  /// The code followed by " Key Not Found" when the language has no such text.
  std::string GetText(Language language, std::string_view textCode) const;
  bool TryGetText(Language language, std::string_view textCode, std::string& text) const;
  int GetCodeCount(Language language) const;
  std::vector<Language> GetLanguages() const;

  /// Turns each "<br>" into a line break.
  static std::string FormatText(std::string_view text);

 private:
  LanguageTexts texts_;
};

}  // namespace recollect
