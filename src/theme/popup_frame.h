// The look of every dialog: a dimmed screen and a card that springs up and grows with its content.
#pragma once

#include <string>

#include "engine/node.h"

namespace recollect {

class Popup;

inline constexpr float kDialogWidth = 283;

/// Builds the dimmed screen and the card under `parent`, springing up whenever that is shown, and
/// returns the card: a column to add paragraphs, rows and buttons to.
Node& AddDialog(Node& parent, std::string titleCode);

/// Makes the popup's node a dialog and wires the popup's body, canvas and touch receiver.
Node& AddPopupFrame(Popup& popup, std::string titleCode);

// The two halves of that, for a popup with an animation of its own.

/// The hidden body, wired as above.
Node& AddPopupBody(Popup& popup);
/// The card alone; its parent is the node to animate.
Node& AddDialogCard(Node& parent, std::string titleCode);

/// A button "Close" on the corner of the card that `AddPopupFrame` returned.
void AddCloseButton(Node& card, Popup& popup);

}  // namespace recollect
