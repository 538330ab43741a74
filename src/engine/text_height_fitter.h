// Makes a text's node as high as its lines need at the node's width.
#pragma once

#include "engine/layout.h"
#include "engine/text.h"

namespace recollect {

class TextHeightFitter : public Layout {
 public:
  explicit TextHeightFitter(Text& text);

 private:
  void Arrange() override;

  Ref<Text> text_;
};

}  // namespace recollect
