/*
 * Fills a slider and a count from the progress shown last to today's, and builds the row that
 * holds them. A start resets the bar and then fills it, while a fresh start of the tracker only
 * resets it. The slider works in shares of TARGET_PROGRESS and the count in the goal's own units,
 * so the two are interpolated side by side with the same t.
 */
#include "daily/progress_bar.h"

#include <algorithm>

#include "daily/daily_manager.h"
#include "engine/log.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

float ShareOf(int progress) { return static_cast<float>(progress) / TARGET_PROGRESS; }

}  // namespace

void DailyProgressBar::OnStart() {
  DailyManager::Instance->OnFreshStart.Subscribe(*this, &DailyProgressBar::ResetProgressBar);
  ResetProgressBar();
  AnimateProgress();
}

void DailyProgressBar::ResetProgressBar() {
  // A fill that is still waiting or running would write over the zeros set below.
  StopAllTweens();
  _slider->SetValue(0);
  UpdateProgressText(0);
  _checkmark->Hide();
  if (_mainTextSetText) ShowGoalInWords();
}

void DailyProgressBar::ShowGoalInWords() const {
  for (const auto& [type, code] : _textCodes) {
    if (type == DailyManager::Instance->TodaysGoalType) return _mainTextSetText->SetTextCode(code);
  }
  LogError("TextCode missing");
}

void DailyProgressBar::AnimateProgress() {
  DailyManager& daily = *DailyManager::Instance;
  const float shown = ShareOf(daily.GetLastProgressShown());
  const int progress = daily.GetProgressToShow();
  const auto count = static_cast<float>(daily.GetRealCurrentProgress());
  // The share was rounded up, and must not show a count that was never reached.
  const float countShown = std::min(count, shown * static_cast<float>(daily.GetRealTargetValue()));

  _slider->SetValue(shown);
  // With a target of 3, a count of 1 and a shown share of 0.34, the product is 1.02, and the text
  // starts at 1.
  UpdateProgressText(countShown);
  // The mark is there from the start only if the full bar was shown before; otherwise it waits for
  // the end of the fill.
  _checkmark->SetActive(shown == 1 && progress == TARGET_PROGRESS);
  StartTween()
      .Wait(_startDelay)
      .Value(0, 1, _fillDuration, _fillEase,
             [=, this](float t) {
               _slider->SetValue(Lerp(shown, ShareOf(progress), t));
               UpdateProgressText(Lerp(countShown, count, t));
             })
      .Call([this, progress] { _checkmark->SetActive(progress == TARGET_PROGRESS); });
}

void DailyProgressBar::UpdateProgressText(float progress) const {
  const int target = DailyManager::Instance->GetRealTargetValue();
  // The cast drops the fraction, so a unit appears only once it is reached: 2.9 of 5 reads "2 /
  // 5", and 7 of 5 reads "5 / 5".
  _progressText->Set(fmt::format("{} / {}", std::min(static_cast<int>(progress), target), target));
}

Node& AddProgressRow(Node& parent, DailyProgressBar& bar, float countWidth) {
  constexpr float kThickness = 12;
  constexpr float kMarkSize = 24;
  Node& row = parent.AddChild("Progress");
  Node& room = row.AddChild("Track").Fill({.right = countWidth});
  bar._slider = AddProgressBar(room, "Bar", palette::kRight);
  bar._slider->node().SetAnchors(anchor::kLeft, anchor::kRight).SetHeight(kThickness);
  bar._checkmark =
      AddMark(room, true, kMarkSize).Place(anchor::kRight, {4, 0}, {kMarkSize, kMarkSize});
  bar._progressText = AddText(
      row, "Count", type::kBody.Colored(palette::kQuiet).Aligned(anchor::kRight).OnOneLine());
  bar._progressText->node().DockRight(countWidth - 4);
  return row;
}

}  // namespace recollect
