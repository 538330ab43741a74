// One of the four answers to the sum that comes between the list and the shop.
#pragma once

#include <string>

#include "theme/pieces.h"

namespace recollect {

class SL_DistractorAnswer : public Component {
 public:
  void Offer(int number, bool isCorrect);
  /// Shows whether it was the right one.
  void Reveal();
  bool isCorrectAnswer() const { return isCorrectAnswer_; }

  Ref<PushButton> button_;
  Ref<Text> text_;

 private:
  Ref<Node> mark_;
  bool isCorrectAnswer_ = false;
};

SL_DistractorAnswer& AddDistractorAnswer(Node& parent, std::string name);

}  // namespace recollect
