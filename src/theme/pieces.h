// The styled pieces that screens are made of. Each adds a child that fills its parent, unless it
// says otherwise; place it through the node: `AddText(...).node().DockTop(24)`.
#pragma once

#include <string>
#include <string_view>

#include "engine/image.h"
#include "engine/list_layout.h"
#include "engine/node.h"
#include "engine/particles.h"
#include "engine/scroll_view.h"
#include "engine/shape.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "theme/buttons.h"
#include "theme/metrics.h"
#include "theme/palette.h"
#include "theme/type.h"

namespace recollect {

Shape& AddShape(Node& parent, std::string name, Color color, float cornerRadius = 0);
Image& AddImage(Node& parent, std::string name, Sprite sprite, ImageFit fit = ImageFit::Contain);
/// A centred child "Icon" with a picture of assets/art/icons/.
Image& AddIcon(Node& parent, std::string_view icon, Color color, float size);

/// A text that the code fills in.
Text& AddText(Node& parent, std::string name, const TextStyle& style, std::string text = "");
/// A text that follows the language; its node carries the `SetText`.
Text& AddLabel(Node& parent, std::string name, std::string textCode, const TextStyle& style);
/// A label for a column, as high as its lines need.
Text& AddParagraph(Node& column, std::string name, std::string textCode, const TextStyle& style);

/// A ground that keeps the pointer from whatever lies beneath it while it can be seen.
Shape& AddBackground(Node& parent, Color color = palette::kPaper);
/// A ground for what fades in over the screen, such as a dialog or an overlay: it keeps the pointer
/// from whatever lies beneath from the frame in which it is shown, while it is still clear.
Shape& AddBlockingBackground(Node& parent, Color color = palette::kPaper);
/// A slab that is not a button.
Node& AddCard(Node& parent, std::string name, Color color = palette::kWhite);
/// The bar along the top, with a child "Title"; an empty code leaves that text to the caller. Add
/// it after what scrolls beneath it.
Node& AddHeader(Node& parent, std::string titleCode);
Text& TitleOf(Node& header);

/// A pill-shaped track whose fill is a `Shape`.
Slider& AddProgressBar(Node& parent, std::string name, Color fill = palette::kMain,
                       Color track = palette::kMainSoft);

/// A row of equal parts, such as two buttons.
Node& AddRow(Node& parent, std::string name, float height, float spacing = kGap);
/// A scroll view whose content is a column that grows with its children.
ScrollView& AddScrollColumn(Node& parent, std::string name, Insets padding, float spacing = kGap);

/// Confetti in the palette's colours; `Play` throws it from the node's rectangle.
Particles& AddConfetti(Node& parent);

/// A disc with a tick or a cross, so that right and wrong never differ by colour alone.
Node& AddMark(Node& parent, bool right, float size);

}  // namespace recollect
