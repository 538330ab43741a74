// One card, which turns over to show its picture.
#pragma once

#include <cstdint>
#include <string>

#include "engine/animator.h"
#include "theme/pieces.h"

namespace recollect {

enum class PC_CardStatus : std::uint8_t { Hidden, Shown, Resolved };

class PC_Card : public Component {
 public:
  PC_CardStatus status() const { return status_; }

  /// Lays the card face down at once, with a new picture.
  void Deal(Sprite picture, int imageIndex, bool greyscale);
  void ShowCard();
  void HideCard();
  /// Marks it as one of a pair that was found.
  void Resolve();
  bool Matches(const PC_Card& other) const { return imageIndex_ == other.imageIndex_; }

  // The events of the flips, raised while the card stands on its edge.
  void SetCard();
  void SetReverse();

  Ref<PushButton> button_;
  Ref<Animator> animator_;
  Ref<Slab> slab_;
  Ref<Node> reverse_;
  Ref<Image> image_;
  Ref<Node> foundMark_;

 private:
  PC_CardStatus status_ = PC_CardStatus::Hidden;
  int imageIndex_ = 0;
};

PC_Card& AddPlayingCard(Node& parent, std::string name);

}  // namespace recollect
