// The bomb itself: a display for what is typed, and a face that follows the round.
#pragma once

#include <cstdint>
#include <string>

#include "engine/animator.h"
#include "theme/pieces.h"

namespace recollect {

inline constexpr Vec2 kBombSize{260, 220};

enum class B_Mood : std::uint8_t {
  Watching,  ///< The code is on show.
  Worried,   ///< The code is being typed.
  Defused,
  BlownUp,
};

class B_Bomb : public Component {
 public:
  void SetMood(B_Mood mood);
  void Display(std::string text) { screenNumberText->Set(std::move(text)); }

  Ref<Text> screenNumberText;
  Ref<Image> face_;
  Ref<Animator> animator_;  ///< Has a clip for each mood.
};

/// Centred, and `kBombSize` large.
B_Bomb& AddBomb(Node& parent);

}  // namespace recollect
