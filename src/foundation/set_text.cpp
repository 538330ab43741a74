/*
 * Looks up a code's text and writes it to the node's `Text`. Each change goes through `Refresh` to
 * the virtual `ApplyText`, so an override takes part every time.
 */
#include "foundation/set_text.h"

#include "engine/node.h"
#include "engine/text.h"
#include "engine/text_scan.h"
#include "foundation/localization.h"

namespace recollect {

void SetText::OnStart() {
  Refresh();
  Localization::Instance->OnChangeLanguage.Subscribe(*this, &SetText::Refresh);
}

void SetText::SetTextCode(std::string code) {
  textCode = std::move(code);
  Refresh();
}

void SetText::Refresh() {
  ApplyText(textCode.empty() ? "Missing text code" : Localization::Instance->GetText(textCode));
}

void SetText::ApplyText(const std::string& text) {
  // A node without a `Text` is left alone.
  if (auto* widget = node().Get<Text>())
    widget->Set(ReplaceAll(ReplaceAll(text, "\\n", "\n"), "\\r", "\r"));
}

}  // namespace recollect
