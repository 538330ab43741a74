#include "games/common/status_line.h"

#include <algorithm>
#include <cmath>

#include "foundation/audio_manager.h"
#include "shell/game_manager.h"

namespace recollect {
namespace {

constexpr float kDialSize = 46;
constexpr float kDialRing = 5;
constexpr float kPillHeight = 38;
constexpr float kPillPadding = 16;
/// The pill's width goes in steps, so that it keeps still while a clock runs in it.
constexpr float kPillWidthStep = 24;

}  // namespace

void StatusLine::OnCreate() {
  node().Add<CustomLayout>([this](Vec2) { FitPill(); });
}

void StatusLine::Say(std::string text) {
  if (text == text_->text()) return;
  text_->node().parent()->SetActive(!text.empty());
  text_->Set(std::move(text));
  FitPill();
}

void StatusLine::PrintShowTime(float remaining, float total) {
  if (!showTime_->active()) {
    showTime_->Show();
    FitPill();
  }
  dial_->SetFillAmount(remaining / total);
  const int seconds = std::min(static_cast<int>(remaining) + 1, static_cast<int>(std::ceil(total)));
  if (std::to_string(seconds) == seconds_->text()) return;
  seconds_->Set(std::to_string(seconds));
  AudioManager::Instance->PlaySound(GameManager::Instance->timeClickClip_, 1);
}

void StatusLine::HideShowTime() {
  showTime_->Hide();
  seconds_->Set("");
  FitPill();
}

void StatusLine::FitPill() {
  const float room = node().Size().x - (showTime_->active() ? kDialSize + kGap : 0);
  const float wanted = text_->PreferredSize(kRound).x + 2 * kPillPadding;
  const float width = std::ceil(wanted / kPillWidthStep) * kPillWidthStep;
  text_->node().parent()->SetWidth(std::min(width, room));
}

StatusLine& AddStatusLine(Node& parent) {
  Node& node = parent.AddChild("StatusLine").DockTop(kStatusLineHeight, {8, 8, kHeaderHeight});
  auto& line = node.Add<StatusLine>();
  Node& row = node.AddChild("Row");
  row.Add<ListLayout>(List{.axis = Axis::Horizontal, .spacing = kGap, .stretches = false});

  Node& showTime = AddShape(row, "ShowTime", palette::kWhite, kRound).node();
  line.showTime_ = showTime.Centre({kDialSize, kDialSize}).Hide();
  AddShape(showTime, "Track", palette::kMainSoft, kRound).SetOutline(kDialRing);
  line.dial_ = AddShape(showTime, "Dial", palette::kMain, kRound).SetOutline(kDialRing);
  line.dial_->SetFillMode(FillMode::Radial);
  line.seconds_ = AddText(showTime, "Text", type::kHeading);

  Node& pill =
      AddShape(row, "Status", palette::kWhite, kRound).node().Centre({0, kPillHeight}).Hide();
  line.text_ = AddText(pill, "StatusText", type::kHeading);
  line.text_->node().Fill({12, 12, 2, 2});
  return line;
}

}  // namespace recollect
