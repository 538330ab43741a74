#include "games/pairs_of_cards/card.h"

namespace recollect {
namespace {

constexpr float kHalfTurnSeconds = 0.11f;
constexpr float kCardCorner = 13;
constexpr float kMarkSize = 20;

void AddTurn(PC_Card& card, const std::string& name, void (PC_Card::*onEdge)()) {
  constexpr float kTurned = 2 * kHalfTurnSeconds;
  card.animator_->AddClip(name)
      .Curve("Face/Body", Property::ScaleX,
             {{0, 1}, {kHalfTurnSeconds, 0, Ease::InQuad}, {kTurned, 1, Ease::OutQuad}})
      .Curve("Face/Body", Property::ScaleY, {{0, 1}, {kHalfTurnSeconds, 1.1f}, {kTurned, 1}})
      .At(kHalfTurnSeconds, card, onEdge);
}

/// Covers the middle `share` of its parent, whatever size the card has.
Node& InsetByShare(Node& node, float share) {
  const float margin = (1 - share) / 2;
  return node.SetAnchors({margin, margin}, {1 - margin, 1 - margin});
}

}  // namespace

void PC_Card::Deal(Sprite picture, int imageIndex, bool greyscale) {
  picture.Prepare();
  image_->SetSprite(std::move(picture)).SetGreyscale(greyscale);
  imageIndex_ = imageIndex;
  status_ = PC_CardStatus::Hidden;
  StopAllTweens();
  animator_->Stop();
  slab_->node().SetScale(1);
  foundMark_->Hide();
  SetReverse();
  node().SetScale(0.6f);
  StartTween().Scale(node(), 1, 0.3f, Ease::OutBack);
}

void PC_Card::ShowCard() {
  status_ = PC_CardStatus::Shown;
  animator_->Play("PC_CardTurn");
}

void PC_Card::HideCard() {
  status_ = PC_CardStatus::Hidden;
  animator_->Play("PC_CardTurnReverse");
}

void PC_Card::Resolve() {
  status_ = PC_CardStatus::Resolved;
  // The second card of the pair is still turning.
  StartTween()
      .Wait(2 * kHalfTurnSeconds)
      .Call([this] { foundMark_->Show().SetScale(0); })
      .Recolor(*slab_, palette::kRightSoft, 0.12f)
      .Also()
      .Scale(node(), 1.1f, 0.12f, Ease::OutQuad)
      .Scale(node(), 1, 0.2f)
      .Also()
      .Scale(*foundMark_, 1, 0.2f, Ease::OutBack);
}

void PC_Card::SetCard() {
  slab_->SetColor(palette::kWhite);
  reverse_->Hide();
  image_->node().Show();
}

void PC_Card::SetReverse() {
  slab_->SetColor(palette::kMain);
  reverse_->Show();
  image_->node().Hide();
}

PC_Card& AddPlayingCard(Node& parent, std::string name) {
  PushButton& button = AddBareButton(parent, std::move(name));
  auto& card = button.node().Add<PC_Card>();
  card.button_ = button;
  card.slab_ = button.face().AddChild("Body").Add<Slab>(palette::kMain, kCardCorner);
  Node& top = card.slab_->node().AddChild("Top").Fill({.bottom = kLip});

  Shape& frame = AddShape(top, "Reverse", palette::kWhite.WithAlpha(0.3f), kCardCorner - 5);
  card.reverse_ = frame.SetOutline(1.5f).node().Fill(Insets::All(6));
  InsetByShare(AddImage(frame.node(), "Emblem", Sprite("pairs_of_cards/back")).node(), 0.55f);

  card.image_ = AddImage(top, "Picture", {});
  InsetByShare(card.image_->node(), 0.8f);
  card.foundMark_ =
      AddMark(top, true, kMarkSize).Place(anchor::kTopRight, {3, 3}, {kMarkSize, kMarkSize});

  card.animator_ = button.node().Add<Animator>();
  AddTurn(card, "PC_CardTurn", &PC_Card::SetCard);
  AddTurn(card, "PC_CardTurnReverse", &PC_Card::SetReverse);
  return card;
}

void AddCardCloth(Node& parent) {
  AddImage(parent, "Cloth", Sprite("pairs_of_cards/cloth")).SetTiles({72, 72});
}

}  // namespace recollect
