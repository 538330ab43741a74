/*
 * Builds a card with a back and a picture on one slab, and turns it by squeezing the slab to zero
 * width and swapping the two sides at that moment. ShowCard and HideCard set the status at once
 * and play a clip, whose event calls SetCard or SetReverse halfway. Deal bypasses the clips and
 * resets the card directly.
 */
#include "games/pairs_of_cards/card.h"

namespace recollect {
namespace {

constexpr float kHalfTurnSeconds = 0.11f;
constexpr float kCardCorner = 13;
/// Of white around the back.
constexpr float kBorder = 3.5f;
constexpr float kMarkSize = 20;

void AddTurn(PC_Card& card, const std::string& name, void (PC_Card::*onEdge)()) {
  constexpr float kTurned = 2 * kHalfTurnSeconds;
  // The width reaches 0 at 0.11 seconds, when onEdge swaps the sides unseen, and is full again at
  // 0.22. The slight gain in height suggests the card coming closer.
  card.animator_->AddClip(name)
      .Curve("Face/Body", Property::ScaleX,
             {{0, 1}, {kHalfTurnSeconds, 0, Ease::InQuad}, {kTurned, 1, Ease::OutQuad}})
      .Curve("Face/Body", Property::ScaleY, {{0, 1}, {kHalfTurnSeconds, 1.1f}, {kTurned, 1}})
      .At(kHalfTurnSeconds, card, onEdge);
}

}  // namespace

void PC_Card::Deal(Sprite picture, int imageIndex, bool greyscale) {
  picture.Prepare();
  image_->SetSprite(std::move(picture)).SetGreyscale(greyscale);
  imageIndex_ = imageIndex;
  status_ = PC_CardStatus::Hidden;
  // Tweens and clip are stopped before the resets below, or one still running could overwrite
  // them.
  StopAllTweens();
  animator_->Stop();
  slab_->SetColor(palette::kWhite);
  slab_->node().SetScale(1);
  foundMark_->Hide();
  SetReverse();
  node().SetScale(0.6f);
  StartTween().Scale(node(), 1, 0.3f, Ease::OutBack);
}

void PC_Card::ShowCard() {
  // Changes before the picture is visible, so a further tap during the turn already finds the card
  // face up.
  status_ = PC_CardStatus::Shown;
  animator_->Play("PC_CardTurn");
}

void PC_Card::HideCard() {
  status_ = PC_CardStatus::Hidden;
  animator_->Play("PC_CardTurnReverse");
}

void PC_Card::Resolve() {
  // Set ahead of the animation, because the manager looks for a cleared board right after this
  // call. The wait of 0.22 seconds below is one full turn.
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
  reverse_->Hide();
  image_->node().Show();
}

void PC_Card::SetReverse() {
  reverse_->Show();
  image_->node().Hide();
}

PC_Card& AddPlayingCard(Node& parent, std::string name) {
  PushButton& button = AddBareButton(parent, std::move(name));
  auto& card = button.node().Add<PC_Card>();
  card.button_ = button;
  card.slab_ = button.face().AddChild("Body").Add<Slab>(palette::kWhite, kCardCorner);
  Node& top = card.slab_->node().AddChild("Top").Fill({.bottom = kLip});

  Node& back = AddShape(top, "Reverse", palette::kMain, kCardCorner - kBorder).node();
  // The inner corner is 13 - 3.5 = 9.5, which keeps the white border even around the bend.
  card.reverse_ = back.Fill(Insets::All(kBorder));
  AddImage(back, "Emblem", Sprite("pairs_of_cards/back"));

  card.image_ = AddImage(top, "Picture", {});
  card.image_->node().SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
  card.foundMark_ =
      AddMark(top, true, kMarkSize).Place(anchor::kTopRight, {3, 3}, {kMarkSize, kMarkSize});

  // Has to exist before AddTurn, which adds its clips to it.
  card.animator_ = button.node().Add<Animator>();
  AddTurn(card, "PC_CardTurn", &PC_Card::SetCard);
  AddTurn(card, "PC_CardTurnReverse", &PC_Card::SetReverse);
  return card;
}

}  // namespace recollect
