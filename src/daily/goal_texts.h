// Texts that show the daily goal's values. Each follows a change of goal or of day by itself.
#pragma once

#include <string>
#include <vector>

#include "engine/text.h"
#include "shell/text_variants.h"

namespace recollect {

/// Today's place in the streak. A reached goal stays on its last day.
int StreakDayToShow();

/// Fills in `<days>`, `<streakDay>`, `<dailyTarget>`, `<dailyTarget2>` and `<dailyGameName>`.
class DailySetText : public SetTextColorChange {
 public:
  using SetTextColorChange::SetTextColorChange;

  void ApplyText(const std::string& text) override;
  void UpdateText() { Refresh(); }

 private:
  void OnStart() override;
};

DailySetText& AddDailyText(Node& parent, std::string name, std::string textCode,
                           const TextStyle& style);

class DailyCurrentStreakDayText : public Component {
 public:
  void UpdateText();

 private:
  void OnStart() override;
};

/// What Quillo, the mascot, has to say about the day.
class QuilloSetText : public SetText {
 public:
  void UpdateQuilloText();

  std::vector<std::string> _textCodesUncompleted;
  std::vector<std::string> _textCodesCompleted;

 private:
  void OnStart() override;
};

}  // namespace recollect
