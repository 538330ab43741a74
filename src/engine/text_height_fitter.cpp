/*
 * Each change of the text invalidates this layout, which then sets the height from the unshrunk
 * lines.
 */
#include "engine/text_height_fitter.h"

#include "engine/node.h"

namespace recollect {

TextHeightFitter::TextHeightFitter(Text& text) : text_(text) {
  text.Changed.Subscribe(*this, &Layout::Invalidate);
}

void TextHeightFitter::Arrange() { node().SetHeight(text_->PreferredSize(node().Size().x).y); }

}  // namespace recollect
