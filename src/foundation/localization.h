// The player's language, and every visible text in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/signal.h"
#include "foundation/language.h"
#include "foundation/singleton.h"
#include "foundation/texts_container.h"

namespace recollect {

class Localization : public Singleton<Localization> {
 public:
  /// The languages to choose from, in order.
  std::vector<Language> _languages{Language::English, Language::Spanish,    Language::French,
                                   Language::Italian, Language::Portuguese, Language::German,
                                   Language::Russian, Language::Indonesian};
  /// Replaces that list by the languages of the tables, once the first language is chosen.
  bool _reloadLanguageListOnStart = true;
  /// The tables to read, in order: files below assets/, or folders of them.
  std::vector<std::string> textsResources{"texts"};

  /// Also raised when the same language is chosen again.
  Signal<> OnChangeLanguage;
  /// A code was asked for that has no text. The tests listen to this.
  static inline Signal<std::string_view> OnTextMissing;

  Language language() const { return language_; }
  const std::vector<Language>& languages() const { return _languages; }
  /// -1 when it is not among them.
  int GetLanguageIdx(Language language) const;

  /// The code followed by " Key Not Found" when there is no such text.
  std::string GetText(std::string_view textCode) const { return GetText(language_, textCode); }
  std::string GetText(Language language, std::string_view textCode) const;

  void SetLanguage(Language language);
  /// Steps through the list, round its ends.
  void OffsetLanguage(int offset);
  void NextLanguage() { OffsetLanguage(1); }
  void PrevLanguage() { OffsetLanguage(-1); }

 private:
  void OnCreate() override;
  Language InitialLanguage() const;
  void ReadTable(const std::string& name);

  Language language_ = Language::English;
  TextsContainer _texts;
};

/// What language buttons are bound to.
class SetLanguageCallbacks : public Component {
 public:
  void PrevLanguage() { Localization::Instance->PrevLanguage(); }
  void NextLanguage() { Localization::Instance->NextLanguage(); }
  void SetLanguage(Language language) { Localization::Instance->SetLanguage(language); }
};

}  // namespace recollect
