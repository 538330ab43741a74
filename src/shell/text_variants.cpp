/*
 * Adjusts a text before `SetText` deals with it, by turning markers into colour tags or by picking
 * a code, or else writes the app's version into a plain `Text`.
 */
#include "shell/text_variants.h"

#include "engine/node.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/text_scan.h"
#include "platform/device.h"
#include "platform/host.h"

namespace recollect {

void SetTextColorChange::ApplyText(const std::string& text) {
  const std::string mark = "<color=#" + ToHex(_highlightColor) + ">";
  SetText::ApplyText(ReplaceAll(ReplaceAll(text, "<c1>", mark), "</c1>", "</color>"));
}

void RandomSetText::OnStart() {
  // Picked before the base starts, so that its start already finds the chosen code. An empty list
  // leaves the base's own code in place.
  if (!_textCodes.empty()) SetTextCode(Rng().Pick(_textCodes));
  SetText::OnStart();
}

void SetVersionText::OnStart() {
  if (auto* text = node().Get<Text>()) text->Set(TheHost().device().AppVersion());
}

}  // namespace recollect
