#include "promotion/title_fit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/text.h"
#include "engine/text_scan.h"

namespace recollect {
namespace {

/// More than any box has room for.
constexpr std::size_t kMostLetters = 96;

using Letters = std::vector<std::string_view>;

/// A text's UTF-8 sequences, up to `kMostLetters`.
Letters LettersOf(std::string_view text) {
  Letters letters;
  while (!text.empty() && letters.size() < kMostLetters) {
    std::size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    letters.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return letters;
}

/// With hyphens between `pieces` of about the same length, so that no letter is left alone.
std::string Joined(const Letters& letters, std::size_t pieces = 1) {
  const auto pieceOf = [&](std::size_t letter) { return letter * pieces / letters.size(); };
  std::string text;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i > 0 && pieceOf(i) != pieceOf(i - 1)) text += '-';
    text += letters[i];
  }
  return text;
}

/// Measures texts at a label's width and smallest size.
class Ruler {
 public:
  explicit Ruler(const Text& label)
      : probe_(label.style().Sized(label.style().minSize)),
        width_(std::max(label.node().Size().x, 1.0f)) {}

  Vec2 SizeOf(const std::string& text) { return probe_.Set(text).PreferredSize(width_); }
  /// How many lines wide its widest word is.
  float Excess(const std::string& text) { return SizeOf(text).x / width_; }

 private:
  Text probe_;
  float width_;
};

std::string WithNarrowWords(std::string_view title, Ruler& ruler) {
  std::string text;
  for (const std::string_view word : Split(title, ' ')) {
    const Letters letters = LettersOf(word);
    auto pieces = static_cast<std::size_t>(std::ceil(ruler.Excess(Joined(letters))));
    while (pieces < letters.size() && ruler.Excess(Joined(letters, pieces)) > 1) ++pieces;
    text += (text.empty() ? "" : " ") + Joined(letters, pieces);
  }
  return text;
}

std::string CutAfter(Letters letters, std::size_t count) {
  letters.resize(count);
  while (!letters.empty() && (letters.back() == " " || letters.back() == "-")) letters.pop_back();
  return Joined(letters) + "…";
}

}  // namespace

float FitTitle(Text& label, std::string_view title, float mostHeight) {
  Ruler ruler(label);
  const auto fits = [&](const std::string& text) {
    const Vec2 size = ruler.SizeOf(text);
    return size.x <= label.node().Size().x && size.y <= mostHeight;
  };
  std::string text = WithNarrowWords(Joined(LettersOf(title)), ruler);
  if (!fits(text)) {
    // By halves, since measuring is slow and the store fits all of its titles in one frame.
    const Letters letters = LettersOf(text);
    std::size_t kept = 0;
    for (std::size_t step = std::bit_floor(letters.size()); step > 0; step /= 2) {
      if (kept + step < letters.size() && fits(CutAfter(letters, kept + step))) kept += step;
    }
    text = CutAfter(letters, kept);
  }
  label.Set(text);
  return ruler.SizeOf(text).y;
}

}  // namespace recollect
