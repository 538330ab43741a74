// The daily challenge's pieces in other scenes: its button on the menu, and the strip that shows
// how far a run has come.
#pragma once

#include "engine/node.h"

namespace recollect {

/// Beckons every second, while it can be seen, until today's run is finished.
class Ctrl_BotDaily : public Component {
 public:
  Ref<Node> objDone;

 private:
  void OnStart() override { StartRoutine(Beckon()); }
  Routine Beckon();
};

class Ctrl_ButtonDailyChallenge : public Component {
 public:
  void Click();
};

void AddDailyChallengeButton(Node& column);

/// One step of the strip.
class Ctrl_AvandeDaily : public Component {
 public:
  int num = 1;            ///< From 1.
  Ref<Node> imgFlecha;    ///< Points at the game now due.
  Ref<Node> imgActual;    ///< Marks it.
  Ref<Node> imgCompleto;  ///< Marks a game that was played.

 private:
  void OnStart() override;
};

inline constexpr Vec2 kRunStripSize{264, 76};

/// Of `kRunStripSize`.
Node& AddRunStrip(Node& parent);

}  // namespace recollect
