/*
 * Builds a popup as nested nodes: the popup holds a "Body", the body holds the scrim and a
 * "Dialog", and the dialog holds the card. The fade runs on the body and so covers everything,
 * while the spring scales the dialog alone and leaves the scrim at full size. `AddCloseButton`
 * relies on this nesting, as it reaches the dialog through the card's parent.
 */
#include "theme/popup_frame.h"

#include "engine/animator.h"
#include "engine/canvas.h"
#include "foundation/popup.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr float kDialogCorner = 24;
constexpr float kDialogSpacing = 14;
constexpr Insets kDialogPadding{18, 18, 26, 22};
/// How far the close button reaches beyond the card.
constexpr Vec2 kCloseButtonOverhang{10, 20};

}  // namespace

Node& AddDialogCard(Node& parent, std::string titleCode) {
  Node& dialog = parent.AddChild("Dialog");
  // The height of 0 is a start value; the list below sets it from the content.
  Node& card = dialog.AddChild("Card").Centre({kDialogWidth, 0});
  card.Add<Slab>(palette::kWhite, kDialogCorner);
  card.Add<ListLayout>(
      List{.spacing = kDialogSpacing, .padding = kDialogPadding, .fitsContent = true});
  if (!titleCode.empty()) AddParagraph(card, "Title", std::move(titleCode), type::kTitle);
  return card;
}

Node& AddDialog(Node& parent, std::string titleCode) {
  AddBlockingBackground(parent, palette::kScrim);
  Node& card = AddDialogCard(parent, std::move(titleCode));
  // The second curve finds its node by name, so "Dialog" must match the name given in
  // `AddDialogCard`.
  parent.Add<Animator>()
      .AddDefaultClip("Appear")
      .Curve("", Property::Opacity, {{0, 0}, {0.12f, 1}})
      .Curve("Dialog", Property::Scale, {{0, 0.85f}, {0.25f, 1, Ease::OutBack}});
  return card;
}

Node& AddPopupBody(Popup& popup) {
  Node& body = popup.node().AddChild("Body").Hide();
  popup.popupObject = body;
  popup._canvas = popup.node().Add<Canvas>();
  popup._raycaster = popup.node();
  return body;
}

Node& AddPopupFrame(Popup& popup, std::string titleCode) {
  return AddDialog(AddPopupBody(popup), std::move(titleCode));
}

void AddCloseButton(Node& card, Popup& popup) {
  // Beside the card rather than in its column, and moved whenever the card's size changes.
  Node& corner = card.parent()->AddChild("Corner");
  // Card and corner are both centred in the dialog, so a corner of the card's size puts the
  // button's anchor on the card's top right.
  card.parent()->Add<CustomLayout>([&card, &corner](Vec2) { corner.Centre(card.Size()); });
  AddRoundButton(corner, "Close", "close", palette::kMain, palette::kWhite)
      .WithClick()
      .OnTap(popup, &Popup::Close)
      .node()
      .Place(anchor::kTopRight, kCloseButtonOverhang, {kTouch, kTouch});
}

}  // namespace recollect
