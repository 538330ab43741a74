/*
 * Turns tables into one map of texts for each language and answers lookups from them. `Read` takes
 * the languages from the headers, then fills their maps row by row, logging and leaving out what
 * it cannot use. `Merge` adds such a result to `texts_` without replacing a text already held, so
 * the order of merging decides which table wins.
 */
#include "foundation/texts_container.h"

#include <set>

#include "engine/log.h"
#include "engine/text_scan.h"
#include "foundation/csv_reader.h"

namespace recollect {
namespace {

template <class LanguageTexts>
auto* TextsOf(LanguageTexts& all, Language language) {
  const auto found = std::find_if(all.begin(), all.end(),
                                  [&](const auto& entry) { return entry.first == language; });
  return found == all.end() ? nullptr : &found->second;
}

const std::string* TextCell(std::string_view table, const CsvRow& row, std::string_view column) {
  const CsvValue* cell = row.Find(column);
  // A missing cell is a null pointer, for which `get_if` gives null as well, so both failures end
  // in the one check below.
  const auto* text = std::get_if<std::string>(cell);
  if (!text) {
    LogError("[Localization] {} line {}: the {} cell {}", table, row.line, column,
             cell ? "reads as a number" : "is missing");
  }
  return text;
}

}  // namespace

TextsContainer::LanguageTexts TextsContainer::Read(std::string_view name, std::string_view table) {
  const std::vector<CsvRow> rows = CSVReader::Read(table);
  if (rows.empty()) {
    LogError("[Localization] {} has no rows", name);
    return {};
  }

  LanguageTexts result;
  const std::vector<std::string> headers = CSVReader::Headers(table);
  // The first column is passed over, and a heading that names no language is ignored without a
  // log.
  for (std::size_t i = 1; i < headers.size(); ++i) {
    const auto language = LanguageNamed(headers[i]);
    if (!language) continue;
    if (TextsOf(result, *language)) {
      LogError("[Localization] {} line 1: {} heads two columns", name, headers[i]);
    } else {
      result.emplace_back(*language, Texts());
    }
  }

  // These views point into `rows`, which stays unchanged for as long as the set is used.
  std::set<std::string_view> codes;
  for (const CsvRow& row : rows) {
    const std::string* code = TextCell(name, row, "Code");
    if (!code) continue;
    // The first row of a code wins. A repeated one is skipped whole, even for a language in which
    // the first had no text.
    if (!codes.insert(*code).second) {
      LogError("[Localization] {} line {}: the code {} is repeated", name, row.line, *code);
      continue;
    }
    for (auto& [language, texts] : result) {
      if (const std::string* text = TextCell(name, row, NameOf(language))) texts[*code] = *text;
    }
  }
  return result;
}

void TextsContainer::Merge(std::string_view name, std::string_view table) {
  for (auto& [language, texts] : Read(name, table)) {
    if (Texts* held = TextsOf(texts_, language)) {
      // `merge` moves over only the codes that `held` lacks; the others stay behind in `texts` and
      // are dropped.
      held->merge(texts);
    } else {
      texts_.emplace_back(language, std::move(texts));
    }
  }
}

std::string TextsContainer::GetText(Language language, std::string_view textCode) const {
  std::string text;
  return TryGetText(language, textCode, text) ? text : fmt::format("{} Key Not Found", textCode);
}

bool TextsContainer::TryGetText(Language language, std::string_view textCode,
                                std::string& text) const {
  const Texts* texts = TextsOf(texts_, language);
  if (!texts) return false;
  const auto found = texts->find(textCode);
  if (found == texts->end()) return false;
  text = found->second;
  return true;
}

int TextsContainer::GetCodeCount(Language language) const {
  const Texts* texts = TextsOf(texts_, language);
  return texts ? static_cast<int>(texts->size()) : 0;
}

std::vector<Language> TextsContainer::GetLanguages() const {
  std::vector<Language> languages;
  languages.reserve(texts_.size());
  for (const auto& entry : texts_) languages.push_back(entry.first);
  return languages;
}

std::string TextsContainer::FormatText(std::string_view text) {
  return ReplaceAll(text, "<br>", "\r\n");
}

}  // namespace recollect
