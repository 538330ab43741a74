/*
 * Builds a tappable picture card and shows its state through the background and a corner mark. The
 * picture and the mark are children of the body, so the bounce in SetStatus moves them along with
 * it.
 */
#include "games/find_the_new/card.h"

namespace recollect {
namespace {

constexpr float kMarkSize = 26;

}  // namespace

void FN_Card::SetStatus(FN_CardStatus status) {
  status_ = status;
  // Clears the mark of an earlier status, so marks never pile up and Normal ends without one.
  mark_->DestroyChildren();
  if (status == FN_CardStatus::Normal) {
    bgImage_->SetSprite(normalBG);
    return;
  }
  const bool solved = status == FN_CardStatus::Solved;
  Node& body = bgImage_->SetSprite(solved ? greenBG : redBG).node();
  // The body swells to 1.08 and settles, while the mark grows from nothing.
  StartTween()
      .Scale(body, 1.08f, 0.1f, Ease::OutQuad)
      .Scale(body, 1, 0.2f)
      .Also()
      .Scale(AddMark(*mark_, solved, kMarkSize).SetScale(0), 1, 0.2f, Ease::OutBack);
}

FN_Card& AddPictureCard(Node& parent, std::string name, Sprite picture) {
  PushButton& button = AddBareButton(parent, std::move(name));
  auto& card = button.node().Add<FN_Card>();
  card.button_ = button;
  card.bgImage_ = AddImage(button.face(), "Body", card.normalBG);
  Node& body = card.bgImage_->node();
  AddImage(body, "Picture", std::move(picture)).node().SetAnchors({0.12f, 0.16f}, {0.88f, 0.88f});
  card.mark_ = body.AddChild("Mark").Place(anchor::kTopRight, {2, 2}, {kMarkSize, kMarkSize});
  return card;
}

}  // namespace recollect
