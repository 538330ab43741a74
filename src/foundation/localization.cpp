/*
 * Picks the language at creation, loads the text tables and serves texts from them. A change of
 * language goes through SetLanguage, which tells the listeners and stores the choice for
 * InitialLanguage to find at the next creation.
 */
#include "foundation/localization.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/assets.h"
#include "platform/host.h"

namespace recollect {
namespace {

constexpr std::string_view PP_Language = "Language";

}  // namespace

void Localization::OnCreate() {
  Singleton::OnCreate();
  language_ = InitialLanguage();
  for (const std::string& resource : textsResources) {
    const std::vector<std::string> tables = TheHost().assets().TextsIn(resource);
    // A resource that holds no tables as a folder is read as a table itself.
    if (tables.empty()) ReadTable(resource);
    for (const std::string& table : tables) ReadTable(table);
  }
  if (_reloadLanguageListOnStart) _languages = _texts.GetLanguages();
}

Language Localization::InitialLanguage() const {
  const Language device = DeviceLanguage();
  const Language fallback = GetLanguageIdx(device) >= 0 ? device : Language::English;
  const int stored = Prefs().GetInt(PP_Language, static_cast<int>(fallback));
  for (const Language listed : _languages) {
    // Compared as numbers, because a cast to the 8-bit enum would wrap: a stored 266 would pass
    // for 10, English.
    if (static_cast<int>(listed) == stored) return listed;
  }
  // Reached when the stored language is no longer listed; the first listed one then goes before
  // the fallback.
  return _languages.empty() ? fallback : _languages.front();
}

void Localization::ReadTable(const std::string& name) {
  if (const auto table = TheHost().assets().ReadText(name)) {
    _texts.Merge(name, *table);
  } else {
    LogError("[Localization] There is no table {}", name);
  }
}

int Localization::GetLanguageIdx(Language language) const {
  const auto found = std::find(_languages.begin(), _languages.end(), language);
  return found == _languages.end() ? -1 : static_cast<int>(found - _languages.begin());
}

std::string Localization::GetText(Language language, std::string_view textCode) const {
  if (std::string text; _texts.TryGetText(language, textCode, text)) return text;
  // Raised before the container is asked again for its substitute text.
  OnTextMissing.Raise(textCode);
  return _texts.GetText(language, textCode);
}

void Localization::SetLanguage(Language language) {
  // Set before the signal, so that listeners who read language() get the new one.
  language_ = language;
  OnChangeLanguage.Raise();
  Prefs().SetInt(PP_Language, static_cast<int>(language_));
}

void Localization::OffsetLanguage(int offset) {
  const int count = static_cast<int>(_languages.size());
  if (count == 0) return;
  // Adding count keeps the sum from going negative: of 8 languages, index 0 and offset -1 give 7.
  // It holds even for index -1, an unlisted language.
  SetLanguage(_languages[(GetLanguageIdx(language_) + offset % count + count) % count]);
}

}  // namespace recollect
