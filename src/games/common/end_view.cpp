/*
 * Builds the result card hidden, then fills it when a level ends. PrintScore stores whether the
 * level was won and Celebrate reads it later, so the score must be printed before the confetti is
 * asked for. Both sets of buttons share one row, and OfferButtons shows one set or the other.
 */
#include "games/common/end_view.h"

namespace recollect {
namespace {

constexpr float kEndViewMargin = 12;
constexpr float kEndViewCorner = 24;
constexpr float kConfettiInset = 60;

}  // namespace

void EndView::PrintScore(int score, bool won) {
  won_ = won;
  scoreText_->Set(std::to_string(score) + "/100");
  scoreText_->SetColor(won_ ? palette::kRight : palette::kQuiet);
  // After a lost level the obvious thing to do is to try it again.
  botRieniciarNormal->SetLook(won_ ? ButtonLook::Soft : ButtonLook::Action);
  botNextNormal->SetLook(won_ ? ButtonLook::Action : ButtonLook::Soft);
}

void EndView::OfferButtons(bool dailyRun) {
  botRieniciarNormal->node().SetActive(!dailyRun);
  botNextNormal->node().SetActive(!dailyRun);
  botNextDaily->node().SetActive(dailyRun);
}

void EndView::Celebrate() {
  // Before the first PrintScore `won_` is false, and nothing is thrown.
  if (won_) confetti_->Play();
}

EndView& AddEndView(Node& parent) {
  Node& card = parent.AddChild("EndView").Hide();
  // The 244 of kEndViewHeight includes the margin beneath, so the card itself is 232 high.
  card.DockBottom(kEndViewHeight - kEndViewMargin, Insets::All(kEndViewMargin));
  card.Add<PointerTarget>(Catch::WhileDrawn);
  auto& view = card.Add<EndView>();

  // It rises from behind the card and falls back behind it, clear of the words.
  view.confetti_ = AddConfetti(card);
  view.confetti_->node().DockTop(8, {kConfettiInset, kConfettiInset, 6});
  // Must come after the confetti and before the texts, since later children lie over earlier ones.
  card.AddChild("Card").Add<Slab>(palette::kWhite, kEndViewCorner);
  view.levelCompletedText_ = AddText(card, "EndText", type::kTitle);
  view.levelCompletedText_->node().DockTop(56, {kMargin, kMargin, 12});
  view.scoreText_ = AddText(card, "Score", type::kFigure.Sized(52));
  view.scoreText_->node().DockTop(60, {.top = 72});

  Node& buttons =
      AddRow(card, "Buttons", kButtonHeight).DockBottom(kButtonHeight, {kMargin, kMargin, 0, 22});
  view.botRieniciarNormal =
      AddTextButton(buttons, "PressRestartButton", "restart", ButtonLook::Soft);
  view.botNextNormal = AddTextButton(buttons, "PressNextLevelButton", "next", ButtonLook::Action);
  // Has the same node name as the button before it, so a search by name must allow for two.
  view.botNextDaily = AddTextButton(buttons, "PressNextLevelButton", "next", ButtonLook::Action);
  return view;
}

}  // namespace recollect
