/*
 * Turns a table of first names into lists by language and gender, and draws random names from
 * them. NameTextsContainer holds the languages of the table, while Names copies out the lists of
 * one language, so a change of language takes a call to ReloadNames. Drawing leaves the lists
 * whole; the caller keeps track of the names already used and passes them in as `taken`.
 */
#include "games/faces_and_names/names.h"

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/csv_reader.h"
#include "foundation/texts_container.h"

namespace recollect {
namespace {

// These have to match the table letter for letter. The two codes are also the keys of ByGender.
constexpr const char* kGenderColumn = "SEXO";
constexpr const char* kMan = "HOMBRE";
constexpr const char* kWoman = "MUJER";

// `names` is a copy, so erasing from it does not touch the caller's list. A name listed twice goes
// completely: Ana, Eva, Ana without Ana leaves only Eva.
std::optional<std::string> DrawUnused(NameList names, const NameList& taken, Random& random) {
  for (const std::string& name : taken) std::erase(names, name);
  if (names.empty()) return std::nullopt;
  return random.Pick(names);
}

}  // namespace

NameTextsContainer::ByLanguage NameTextsContainer::Read(std::string_view table) {
  const auto headers = CSVReader::Headers(table);
  const auto rows = CSVReader::Read(table);
  ByLanguage texts;
  // Starts at 1, so the first column is never taken for a language. A table without rows gives no
  // languages at all.
  for (std::size_t column = 1; column < headers.size() && !rows.empty(); ++column) {
    const auto language = LanguageNamed(headers[column]);
    if (!language) continue;
    // Both lists exist from the start, even if no name follows, so looking up a code in them also
    // tells whether the code is valid.
    ByGender lists{{kMan, {}}, {kWoman, {}}};
    for (const CsvRow& row : rows) {
      const std::string code = row.Text(kGenderColumn).value_or("");
      const std::string name = row.Text(headers[column]).value_or("");
      if (!lists.contains(code)) {
        // The rows are gone through once per language, so one bad code is logged for each language
        // column.
        LogError("codigo Not recognized. codigo is \"{}\" and it should be HOMBRE or MUJER", code);
      } else if (!name.empty()) {
        // Empty cells are left out, so languages may have different numbers of names.
        lists[code].push_back(name);
      }
    }
    texts.emplace_back(*language, std::move(lists));
  }
  return texts;
}

// A language is taken over whole or not at all; the names of two tables are not mixed within one
// language.
void NameTextsContainer::Merge(std::string_view table) {
  for (auto& entry : Read(table)) {
    if (!Find(entry.first)) texts_.push_back(std::move(entry));
  }
}

std::vector<Language> NameTextsContainer::GetLanguages() const {
  std::vector<Language> languages;
  for (const auto& entry : texts_) languages.push_back(entry.first);
  return languages;
}

// Counts the gender lists, not the names: 2 for a language that is held, otherwise 0.
int NameTextsContainer::GetCodeCount(Language language) const {
  const ByGender* lists = Find(language);
  return lists ? static_cast<int>(lists->size()) : 0;
}

std::optional<NameList> NameTextsContainer::GetText(Language language,
                                                    std::string_view code) const {
  if (const NameList* names = Find(language, code)) return *names;
  LogError("{} Key Not Found", code);
  return std::nullopt;
}

NameList NameTextsContainer::TryGetGenderText(Language language, std::string_view code) const {
  const NameList* names = Find(language, code);
  return names ? *names : NameList{};
}

NameList NameTextsContainer::TryGetAllText(Language language) const {
  NameList all = TryGetGenderText(language, kMan);
  const NameList women = TryGetGenderText(language, kWoman);
  all.insert(all.end(), women.begin(), women.end());
  return all;
}

std::string NameTextsContainer::FormatText(std::string_view text) {
  return TextsContainer::FormatText(text);
}

// The pointer leads into texts_, so it must not be kept across a Merge, which can move the
// entries.
const NameTextsContainer::ByGender* NameTextsContainer::Find(Language language) const {
  for (const auto& [held, lists] : texts_) {
    if (held == language) return &lists;
  }
  return nullptr;
}

const NameList* NameTextsContainer::Find(Language language, std::string_view code) const {
  const ByGender* lists = Find(language);
  return lists && lists->contains(code) ? &lists->find(code)->second : nullptr;
}

Names::Names(std::string_view table, Language language) : textContainer(table) {
  ReloadNames(language);
}

void Names::ReloadNames(Language language) {
  // A column without any names still counts 2, so only a language that is not held falls back to
  // English.
  if (textContainer.GetCodeCount(language) == 0) language = Language::English;
  hombresNames = textContainer.TryGetGenderText(language, kMan);
  mujeresNames = textContainer.TryGetGenderText(language, kWoman);
  allNames = textContainer.TryGetAllText(language);
}

std::optional<std::string> Names::GetRandomName(const NameList& taken, Random& random) const {
  return DrawUnused(allNames, taken, random);
}

std::optional<std::string> Names::GetRandomNameByGender(FC_Gender gender, const NameList& taken,
                                                        Random& random) const {
  return DrawUnused(gender == FC_Gender::FEMALE ? mujeresNames : hombresNames, taken, random);
}

}  // namespace recollect
