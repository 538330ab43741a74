/*
 * Turns a push button into an answer that can be offered again and again: `Offer` sets its number
 * and clears the last verdict, and `Reveal` shows the new one by colour and mark.
 */
#include "games/shopping_list/answer.h"

namespace recollect {
namespace {

constexpr float kAnswerMarkSize = 32;

}  // namespace

void SL_DistractorAnswer::Offer(int number, bool isCorrect) {
  isCorrectAnswer_ = isCorrect;
  text_->Set(std::to_string(number));
  button_->SetColor(palette::kMain);
  // The mark exists only after a `Reveal`, so the first offer finds none to remove.
  if (mark_) mark_->Destroy();
}

void SL_DistractorAnswer::Reveal() {
  button_->SetColor(isCorrectAnswer_ ? palette::kRight : palette::kWrong);
  mark_ = AddMark(button_->face(), isCorrectAnswer_, kAnswerMarkSize)
              .Place(anchor::kTopRight, {5, 5}, {kAnswerMarkSize, kAnswerMarkSize});
}

SL_DistractorAnswer& AddDistractorAnswer(Node& parent, std::string name) {
  PushButton& button = AddSlabButton(parent, std::move(name), palette::kMain);
  auto& answer = button.node().Add<SL_DistractorAnswer>();
  answer.button_ = button;
  answer.text_ = AddText(button.face(), "Text", type::kFigure.Sized(36).Colored(palette::kWhite));
  return answer;
}

}  // namespace recollect
