#include "promotion/title_fit.h"

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/text.h"
#include "engine/text_scan.h"

namespace recollect {
namespace {

/// More than any box has room for.
constexpr std::size_t kMostLetters = 120;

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
      : probe_(label.style().Sized(label.style().minSize)), width_(label.node().Size().x) {}

  bool IsTooWide(const std::string& text) { return SizeOf(text).x > width_; }
  float HeightOf(const std::string& text) { return SizeOf(text).y; }

 private:
  Vec2 SizeOf(const std::string& text) { return probe_.Set(text).PreferredSize(width_); }

  Text probe_;
  float width_;
};

std::string WithNarrowWords(std::string_view title, Ruler& ruler) {
  std::string text;
  for (const std::string_view word : Split(title, ' ')) {
    const Letters letters = LettersOf(word);
    std::size_t pieces = 1;
    while (pieces < letters.size() && ruler.IsTooWide(Joined(letters, pieces))) ++pieces;
    text += (text.empty() ? "" : " ") + Joined(letters, pieces);
  }
  return text;
}

}  // namespace

float FitTitle(Text& label, std::string_view title, float mostHeight) {
  Ruler ruler(label);
  const std::string whole = WithNarrowWords(Joined(LettersOf(title)), ruler);
  std::string text = whole;
  for (Letters kept = LettersOf(whole); !kept.empty(); kept.pop_back()) {
    if (ruler.HeightOf(text) <= mostHeight && !ruler.IsTooWide(text)) break;
    if (kept.back() != " " && kept.back() != "-") text = Joined(kept) + "…";
  }
  label.Set(text);
  return ruler.HeightOf(text);
}

}  // namespace recollect
