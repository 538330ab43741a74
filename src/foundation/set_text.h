// Shows the text of a code on its node's `Text`, and follows changes of the language.
#pragma once

#include <string>
#include <utility>

#include "engine/component.h"

namespace recollect {

class SetText : public Component {
 public:
  explicit SetText(std::string code = "") : textCode(std::move(code)) {}

  const std::string& GetTextCode() const { return textCode; }
  /// Shows the new text at once.
  void SetTextCode(std::string code);
  /// Shows the text again, as after a change of what an override fills into it.
  void Refresh();

  /// Writes the text, with each written `\n` and `\r` as a line break. Override it to fill in
  /// placeholders first.
  virtual void ApplyText(const std::string& text);

 protected:
  void OnStart() override;

 private:
  std::string textCode;
};

class ExtendedSetText : public SetText {
 public:
  using SetText::SetText;

  std::string _prefixText;
  std::string _suffixText;

  void ApplyText(const std::string& text) override {
    SetText::ApplyText(_prefixText + text + _suffixText);
  }
};

}  // namespace recollect
