// One picture card, which turns green or red when it is tapped.
#pragma once

#include <cstdint>
#include <string>

#include "theme/pieces.h"

namespace recollect {

enum class FN_CardStatus : std::uint8_t { Normal, Solved, Failed };

class FN_Card : public Component {
 public:
  FN_CardStatus status() const { return status_; }
  void SetStatus(FN_CardStatus status);

  bool isShown_ = false;  ///< Its picture was among those to memorise.
  Ref<PushButton> button_;
  Ref<Image> bgImage_;
  Ref<Node> mark_;
  Sprite normalBG{"find_the_new/card"};
  Sprite greenBG{"find_the_new/card_green"};
  Sprite redBG{"find_the_new/card_red"};

 private:
  FN_CardStatus status_ = FN_CardStatus::Normal;
};

FN_Card& AddPictureCard(Node& parent, std::string name, Sprite picture);

}  // namespace recollect
