// The buttons of every screen. Each answers a press at once with motion. A button is named after
// the operation that it calls.
#pragma once

#include <cstdint>
#include <string>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/node.h"
#include "theme/metrics.h"
#include "theme/slab.h"

namespace recollect {

enum class ButtonLook : std::uint8_t {
  Action,  ///< The one obvious thing to do.
  Main,
  Soft,
};

/// A button whose face moves while it is pressed: a slab sinks onto its lip, anything else shrinks.
class PushButton : public Button {
 public:
  /// `face` is a child of the button's node.
  explicit PushButton(Node& face) : face_(face) {}

  /// The parent for what is shown on the button.
  Node& face() const { return *face_; }
  void SetColor(Color color) const { tinted()->SetColor(color); }
  /// Colours a text button's face and label.
  void SetLook(ButtonLook look) const;

  /// Plays the click on a tap; for a button whose operation makes no sound of its own.
  PushButton& WithClick();

  template <class Owner, class Handler>
  PushButton& OnTap(Owner& owner, Handler handler) {
    Button::OnTap(owner, std::move(handler));
    return *this;
  }

 private:
  void OnStateChanged() override;

  Ref<Node> face_;
};

enum class Side : std::uint8_t { Left, Right };

/// An empty slab to put things on: a tile, a key, a cell.
PushButton& AddSlabButton(Node& parent, std::string name, Color color,
                          float cornerRadius = kCorner);
/// A button without a look of its own, for a picture that can be pressed.
PushButton& AddBareButton(Node& parent, std::string name);
/// `kButtonHeight` high, with a localized child "Label".
PushButton& AddTextButton(Node& parent, std::string name, std::string textCode, ButtonLook look);
/// A disc of `kTouch` units with a child "Icon", which shows a picture of assets/art/icons/.
PushButton& AddRoundButton(Node& parent, std::string name, std::string_view icon, Color disc,
                           Color ink);
/// A round button at one end of a header.
PushButton& AddIconButton(Node& header, std::string name, std::string_view icon, Side side);

}  // namespace recollect
