// Texts that are more than a translation: highlighted in parts, picked by chance, or the version.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/set_text.h"
#include "platform/geometry.h"

namespace recollect {

/// Shows what stands between `<c1>` and `</c1>` in another colour.
class SetTextColorChange : public SetText {
 public:
  SetTextColorChange(std::string code, Color highlightColor)
      : SetText(std::move(code)), _highlightColor(highlightColor) {}

  void ApplyText(const std::string& text) override;

 private:
  Color _highlightColor;
};

class RandomSetText : public SetText {
 public:
  explicit RandomSetText(std::vector<std::string> textCodes) : _textCodes(std::move(textCodes)) {}

 private:
  void OnStart() override;

  std::vector<std::string> _textCodes;
};

class SetVersionText : public Component {
  void OnStart() override;
};

}  // namespace recollect
