// The main menu's start, and the sweep over its list that shows how much there is to play.
#pragma once

#include "engine/scroll_view.h"

namespace recollect {

class MenuScrollAnimation : public Component {
 public:
  /// Sweeps from the bottom of the list to its top, unless the player takes over.
  void AnimateScroll();

  Ref<ScrollView> _scrollRect;
  float _duration = 2;
  /// The limits of the overscroll; the list's bottom is 0 and its top 1.
  float _minScrolPosition = -0.12f;
  float _maxScrolPosition = 1.09f;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  /// The list moves only in frames that are followed by another.
  double SecondsUntilNextStep() const override { return kNothingDue; }
  Routine Sweep();
  void Stop();
};

class Menu : public Component {
 public:
  void PressDaily();

  Ref<Node> gamesContainer_;
  Ref<MenuScrollAnimation> menuScrollAnimation_;

 private:
  void OnStart() override;
};

}  // namespace recollect
