/*
 * Composes the parts of a screen from engine components, each under a new named child of the given
 * parent. Larger pieces build on smaller ones: a label is a text with a `SetText`, a paragraph is
 * a label with a height fitter, and a mark is two discs and an icon. The builders keep no state
 * and return a reference, through which the caller places or fills the piece. The names count too,
 * since `TitleOf` finds its text by name.
 */
#include "theme/pieces.h"

#include "engine/text_height_fitter.h"
#include "foundation/set_text.h"

namespace recollect {
namespace {

constexpr float kHeaderCorner = 22;
/// Keeps the title clear of the header's buttons.
constexpr float kTitleInset = 60;

}  // namespace

Shape& AddShape(Node& parent, std::string name, Color color, float cornerRadius) {
  return parent.AddChild(std::move(name)).Add<Shape>(color, cornerRadius);
}

Image& AddImage(Node& parent, std::string name, Sprite sprite, ImageFit fit) {
  return parent.AddChild(std::move(name)).Add<Image>(std::move(sprite), fit);
}

Image& AddIcon(Node& parent, std::string_view icon, Color color, float size) {
  // `icon` is a bare name: "check" becomes the path "icons/check".
  Image& image = AddImage(parent, "Icon", Sprite("icons/" + std::string(icon)));
  image.node().Centre({size, size});
  image.SetColor(color);
  return image;
}

Text& AddText(Node& parent, std::string name, const TextStyle& style, std::string text) {
  return parent.AddChild(std::move(name)).Add<Text>(style, std::move(text));
}

Text& AddLabel(Node& parent, std::string name, std::string textCode, const TextStyle& style) {
  Text& text = AddText(parent, std::move(name), style);
  text.node().Add<SetText>(std::move(textCode));
  return text;
}

Text& AddParagraph(Node& column, std::string name, std::string textCode, const TextStyle& style) {
  Text& text = AddLabel(column, std::move(name), std::move(textCode), style);
  text.node().Add<TextHeightFitter>(text);
  return text;
}

Shape& AddBackground(Node& parent, Color color) {
  Shape& background = AddShape(parent, "Background", color);
  background.node().Add<PointerTarget>(Catch::WhileDrawn);
  return background;
}

Shape& AddBlockingBackground(Node& parent, Color color) {
  Shape& background = AddShape(parent, "Background", color);
  // Unlike `WhileDrawn`, this also catches at opacity 0, where the fade of `AddDialog` begins.
  background.node().Add<PointerTarget>(Catch::Whole);
  return background;
}

Node& AddCard(Node& parent, std::string name, Color color) {
  return parent.AddChild(std::move(name)).Add<Slab>(color).node();
}

Node& AddHeader(Node& parent, std::string titleCode) {
  Node& header = parent.AddChild("Header").DockTop(kHeaderHeight);
  // Keeps taps on the bar from reaching content that has scrolled beneath it.
  header.Add<PointerTarget>(Catch::WhileDrawn);
  // Its upper corners lie beyond the screen.
  AddShape(header, "Bar", palette::kMain, kHeaderCorner).node().Fill({.top = -kHeaderCorner});
  const TextStyle style = type::kTitle.Sized(21).Colored(palette::kWhite);
  // Without a code the title gets no `SetText`, so no translation competes with what the caller
  // writes there.
  Text& title = titleCode.empty() ? AddText(header, "Title", style)
                                  : AddLabel(header, "Title", std::move(titleCode), style);
  title.node().Fill({kTitleInset, kTitleInset, 9, 9});
  return header;
}

// Neither lookup is checked: `header` must have a "Title" child with a `Text`, as `AddHeader`
// makes it.
Text& TitleOf(Node& header) { return *header.Find("Title")->Get<Text>(); }

Slider& AddProgressBar(Node& parent, std::string name, Color fill, Color track) {
  // The fill is a child of the track, so that it moves with the track and is drawn over it. The
  // slider sits on the track's node and is handed the fill's.
  Node& bar = AddShape(parent, std::move(name), track, kRound).node();
  return bar.Add<Slider>(AddShape(bar, "Fill", fill, kRound).node());
}

Node& AddRow(Node& parent, std::string name, float height, float spacing) {
  Node& row = parent.AddChild(std::move(name)).SetHeight(height);
  // The height is fixed and the width is shared after the gaps are taken off: two buttons in a row
  // 210 wide with a spacing of 10 get 100 each.
  row.Add<ListLayout>(List{.axis = Axis::Horizontal, .spacing = spacing, .sharesLength = true});
  return row;
}

ScrollView& AddScrollColumn(Node& parent, std::string name, Insets padding, float spacing) {
  Node& view = parent.AddChild(std::move(name));
  // Docked with a height of 0, since `fitsContent` makes the list set the height from its
  // children.
  Node& content = view.AddChild("Content").DockTop(0);
  content.Add<ListLayout>(List{.spacing = spacing, .padding = padding, .fitsContent = true});
  return view.Add<ScrollView>(content);
}

Particles& AddConfetti(Node& parent) {
  return parent.AddChild("Confetti")
      .Add<Particles>(Emitter{
          .burst = 44,
          .lifetime = 1.9f,
          .speed = 400,
          .spread = 110,
          .gravity = 380,
          .size = {11, 6},
          .colors = {palette::kAction, palette::kMain, Rgb(0x35B96F), Rgb(0xF0595B), Rgb(0x4DB8F5)},
      });
}

Node& AddMark(Node& parent, bool right, float size) {
  constexpr float kRim = 2;
  constexpr float kIconShare = 0.62f;
  // The white disc is the larger one and shows as a rim around the coloured disc, which sets the
  // mark off from a ground of a similar colour. At a size of 50 the coloured disc is 46 across and
  // the icon 31.
  Node& mark = AddShape(parent, right ? "RightMark" : "WrongMark", palette::kWhite, kRound).node();
  AddShape(mark, "Disc", right ? palette::kRight : palette::kWrong, kRound)
      .node()
      .Fill(Insets::All(kRim));
  AddIcon(mark, right ? "check" : "cross", palette::kWhite, size * kIconShare);
  return mark.Centre({size, size});
}

}  // namespace recollect
