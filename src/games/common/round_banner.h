// The banner that tells right or wrong at the end of a round. It drops in over the status line, so
// that the board stays in view.
#pragma once

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/node.h"
#include "foundation/set_text.h"
#include "theme/slab.h"

namespace recollect {

class Ctrl_FinRonda : public Component {
 public:
  /// `acierto`: the round was right.
  void IniciarAcierto(bool acierto);
  void Hide();

  Ref<Slab> imgFondo;
  Ref<Node> spriteAcierto;
  Ref<Node> spriteFallo;
  Ref<SetText> label;
  Ref<Animator> animator;
  AudioClip audioAcierto{"games/round_right"};
  AudioClip audioFallo{"games/round_wrong"};
};

Ctrl_FinRonda& AddRoundBanner(Node& parent);

}  // namespace recollect
