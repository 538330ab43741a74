#include "shell/text_variants.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/node.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/text_scan.h"
#include "platform/device.h"
#include "platform/host.h"

namespace recollect {

void SetTextColorChange::ApplyText(const std::string& text) {
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  const auto [r, g, b, a] = _highlightColor;
  const std::string mark =
      fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>", byte(r), byte(g), byte(b), byte(a));
  SetText::ApplyText(ReplaceAll(ReplaceAll(text, "<c1>", mark), "</c1>", "</color>"));
}

void RandomSetText::OnStart() {
  if (!_textCodes.empty()) SetTextCode(Rng().Pick(_textCodes));
  SetText::OnStart();
}

void SetVersionText::OnStart() {
  if (auto* text = node().Get<Text>()) text->Set(TheHost().device().AppVersion());
}

}  // namespace recollect
