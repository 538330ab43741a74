// The detective's office: a pinboard over a desk, and the notes that the questions are written on.
#pragma once

#include <string>

#include "theme/pieces.h"

namespace recollect {

/// The part of a pinboard's rectangle that is free for photographs and answers.
inline constexpr Insets kPinboardInsets{2, 2, 14, 34};

void AddOfficeWall(Shape& ground);
/// Fills its parent.
Node& AddPinboard(Node& parent);
/// Along the lower edge of its parent, and reaching beyond any screen.
Node& AddDesk(Node& parent);
/// Stands on the lower edge of his parent and searches with his lens.
void AddDetective(Node& parent);
/// A sheet of paper, taped up by its upper corners.
Node& AddNote(Node& parent, std::string name);

}  // namespace recollect
