/*
 * Builds the clipboard once and rewrites its lines for each list. `Write` replaces the entries,
 * pads them with blank lines and then sets the height of the whole clipboard from the number of
 * lines, so the board and the paper, which fill it, follow.
 */
#include "games/shopping_list/paper_list.h"

namespace recollect {
namespace {

constexpr float kClipboardWidth = 284;
constexpr float kLineHeight = 37;
/// Around the lines, from the top of the clip to the foot of the board.
constexpr Insets kAroundLines{26, 26, 84, 30};
constexpr float kDotSize = 9;
constexpr Color kBoardColor = Rgb(0xC58B52);
constexpr Color kRuleColor = Rgb(0xCFE2F3);

// Blank lines come from here too, so they are ruled like the written ones.
Node& AddLine(Node& lines) {
  Node& line = lines.AddChild("Entry").SetHeight(kLineHeight);
  AddShape(line, "Rule", kRuleColor).node().DockBottom(1.5f);
  return line;
}

void AddEntry(Node& lines, const std::string& name) {
  Node& line = AddLine(lines);
  AddShape(line, "Dot", palette::kMain, kRound)
      .node()
      .Place(anchor::kLeft, {2, -1}, {kDotSize, kDotSize});
  AddText(line, "Name", type::kTitle.Aligned(anchor::kLeft).OnOneLine(), name)
      .node()
      .Fill({.left = 22});
}

}  // namespace

void SL_PaperList::Write(const std::vector<Item>& items) {
  // The padding and the height both go by the child count, so the old entries have to go first.
  listItemContainer_->DestroyChildren();
  for (const Item& item : items) AddEntry(*listItemContainer_, item.itemName_);
  while (listItemContainer_->ChildCount() < leastLines_) AddLine(*listItemContainer_);
  const auto lines = static_cast<float>(listItemContainer_->ChildCount());
  // Four products get two blank lines: 114 around the lines and 6 x 37 for them make 336. Nine
  // products need no padding and make 447.
  node().SetHeight(kAroundLines.Total().y + kLineHeight * lines);
}

SL_PaperList& AddPaperList(Node& parent) {
  // Only as high as the surroundings of the lines, until `Write` adds the lines themselves.
  Node& node = parent.AddChild("Clipboard").Centre({kClipboardWidth, kAroundLines.Total().y});
  node.Add<ScaleToFit>();
  // The board starts 16 down and the paper 28, so the clip, 36 high, rises above the board and
  // reaches onto the paper.
  AddCard(node, "Board", kBoardColor).Fill({.top = 16});
  AddShape(node, "Paper", palette::kWhite, 6).node().Fill({11, 11, 28, 15});
  AddImage(node, "Clip", Sprite("shopping_list/clip"))
      .node()
      .Place(anchor::kTop, {0, 0}, {100, 36});
  // Ends at 44 + 36 = 80, just above the first line at 84.
  AddLabel(node, "Heading", "SL_list_title", type::kTitle.Colored(palette::kMain))
      .node()
      .DockTop(36, {kAroundLines.left, kAroundLines.right, 44});
  AddImage(node, "Pencil", Sprite("shopping_list/pencil"))
      .node()
      .Place(anchor::kTopRight, {6, -4}, {72, 72});

  auto& list = node.Add<SL_PaperList>();
  list.listItemContainer_ = node.AddChild("Entries").Fill(kAroundLines);
  list.listItemContainer_->Add<ListLayout>();
  return list;
}

}  // namespace recollect
