/*
 * Shows one short text in a pill, with an optional countdown dial beside it. Changes to the text,
 * the dial or the line's size all end in FitPill, which sets the pill's width from the text and
 * the room left.
 */
#include "games/common/status_line.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace recollect {
namespace {

constexpr float kPillHeight = 38;
constexpr float kPillPadding = 16;
/// The pill's width goes in steps, so that it keeps still while a clock runs in it.
constexpr float kPillWidthStep = 24;

}  // namespace

void StatusLine::OnCreate() {
  node().Add<CustomLayout>([this](Vec2) { FitPill(); });
}

void StatusLine::Say(std::string text) {
  // A clock may be printed every frame, and this skips the layout work until its text really
  // changes.
  if (text == text_->text()) return;
  text_->node().parent()->SetActive(!text.empty());
  text_->Set(std::move(text));
  FitPill();
}

CountdownDial& StatusLine::ShowDial() {
  if (!showTime_->node().active()) {
    showTime_->node().Show();
    // The dial takes room from the pill, so a long text may have to be narrowed.
    FitPill();
  }
  return *showTime_;
}

void StatusLine::HideShowTime() {
  showTime_->node().Hide();
  FitPill();
}

void StatusLine::FitPill() {
  const float room = node().Size().x - (showTime_->node().active() ? kDialSize + kGap : 0);
  const float wanted = text_->PreferredSize(kRound).x + 2 * kPillPadding;
  // A text 60 wide needs 92 with its padding and gets 96; one of 70 needs 102 and gets 120. The
  // room available still caps the result.
  const float width = std::ceil(wanted / kPillWidthStep) * kPillWidthStep;
  text_->node().parent()->SetWidth(std::min(width, room));
}

StatusLine& AddStatusLine(Node& parent) {
  Node& node = parent.AddChild("StatusLine").DockTop(kStatusLineHeight, {8, 8, kHeaderHeight});
  auto& line = node.Add<StatusLine>();
  Node& row = node.AddChild("Row");
  row.Add<ListLayout>(List{.axis = Axis::Horizontal, .spacing = kGap, .stretches = false});

  line.showTime_ = AddCountdownDial(row, "ShowTime");
  line.showTime_->node().Hide();

  Node& pill =
      AddShape(row, "Status", palette::kWhite, kRound).node().Centre({0, kPillHeight}).Hide();
  line.text_ = AddText(pill, "StatusText", type::kHeading);
  line.text_->node().Fill({12, 12, 2, 2});
  return line;
}

std::string ClockText(int seconds) {
  // 75 gives "01:15". Minutes do not roll over into hours: 3600 gives "60:00".
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace recollect
