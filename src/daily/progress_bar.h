// The bar of today's goal. Its start also runs the tracker's checks for a completed day and a lost
// streak, so the menu always has one that is active.
#pragma once

#include <string>
#include <vector>

#include "daily/daily_goal.h"
#include "daily/goal_texts.h"
#include "engine/slider.h"

namespace recollect {

class DailyProgressBar : public Component {
 public:
  struct DailyGoalTextCode {
    DailyGoalType GoalType;
    std::string TextCode;
  };

  void ResetProgressBar();
  /// From what was shown last to today's progress.
  void AnimateProgress();

  Ref<Slider> _slider;
  Ref<Text> _progressText;
  Ref<Node> _checkmark;
  /// Optional: the goal in words.
  Ref<DailySetText> _mainTextSetText;
  std::vector<DailyGoalTextCode> _textCodes;
  float _startDelay = 0.5f;
  float _fillDuration = 1;
  Ease _fillEase = Ease::OutCubic;

 private:
  void OnStart() override;
  void ShowGoalInWords() const;
  void UpdateProgressText(float progress) const;
};

/// Adds what `bar` shows: a row with the track and the count, `countWidth` wide, on its right.
Node& AddProgressRow(Node& parent, DailyProgressBar& bar, float countWidth);

}  // namespace recollect
