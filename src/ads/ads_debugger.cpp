/*
 * Shows the ads log in a scrolling panel and bounds how much of it is kept. `OnEnable` and
 * `OnDisable` tie the subscription to the log to the time the component is enabled; `OnAdsLog`
 * colours a message, and `DebugPrint` stores it and rebuilds the whole text. Following the newest
 * line takes two steps: printing or clearing sets `scrollsToNewest_`, and the next `OnUpdate` does
 * the layout and the scroll.
 */
#include "ads/ads_debugger.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "ads/ad_buttons.h"
#include "ads/ads_manager.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "engine/text_height_fitter.h"
#include "engine/text_scan.h"
#include "foundation/safe_area_resizer.h"
#include "platform/device.h"
#include "platform/host.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

// Indexed by the format's value plus 1, so the first colour is for `NONE` and the last for
// `NATIVE_AD`.
constexpr std::array kTextColors = {"<color=white>",  "<color=#00FFFF>", "<color=#00FF00>",
                                    "<color=yellow>", "<color=#FF7F00>", "<color=#FF80FF>",
                                    "<color=pink>"};

constexpr float kPanelHeight = 240;
constexpr TextStyle kLogStyle{
    .size = 11, .color = palette::kWhite, .align = anchor::kTopLeft, .font = Font::Code};

int LinesOf(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

void AdsDebugger::OnCreate() {
  node().KeepAcrossScenes();
  DebugPrint("Recollect " + TheHost().device().AppVersion(), true);
}

void AdsDebugger::OnEnable() {
  AdsManager::Instance->OnLogSent.Subscribe(*this, &AdsDebugger::OnAdsLog);
}

void AdsDebugger::OnDisable() {
  // The service may be gone before this component is disabled, so it is tested here.
  if (AdsManager::Instance) AdsManager::Instance->OnLogSent.Unsubscribe(*this);
}

void AdsDebugger::OnUpdate() {
  if (!scrollsToNewest_) return;
  // Only a layout tells how high the text has become.
  Engine::Current().stage().LayOut();
  view_->SetNormalizedPosition(0);
  scrollsToNewest_ = false;
}

void AdsDebugger::OnAdsLog(const std::string& log, AdFormat context) {
  DebugPrint(fmt::format("{}[{}] </color>{}{}</color>", GetTextColorString(AdFormat::NONE),
                         GetTimeString(RealTime()), GetTextColorString(context), log),
             false);
}

void AdsDebugger::DebugPrint(const std::string& text, bool eraseFirst) {
  const float unseen = view_->content().Size().y - view_->node().Size().y;
  // Measured before the text grows, and position 0 is the newest end. With 200 units out of view,
  // a position of 0.05 leaves 10 below, less than the type size of 11, so the view follows; at 0.1
  // it leaves 20 and the view stays. Text that fits the view gives no positive distance and
  // follows too.
  if (view_->NormalizedPosition() * unseen < kLogStyle.size) scrollsToNewest_ = true;
  if (eraseFirst) prints_.clear();
  // The type has no shape for a tab.
  prints_.push_back(ReplaceAll(text, "\t", " ") + "\n");
  int lines = 0;
  for (const std::string& print : prints_) lines += LinesOf(print);
  // Whole prints are dropped: from 303 lines with a first print of 5, 298 remain. The body runs
  // before `pop_front`, so the lines are counted while the print still exists. A single print
  // above the limit goes as well, which leaves 0 lines and ends the loop.
  for (; lines > kMaxLines; prints_.pop_front()) lines -= LinesOf(prints_.front());

  std::string all;
  for (const std::string& print : prints_) all += print;
  debugTexts_->Set(std::move(all));
}

void AdsDebugger::ClearDebug() {
  prints_.clear();
  debugTexts_->Set("");
  scrollsToNewest_ = true;
}

std::string_view AdsDebugger::GetTextColorString(AdFormat context) {
  return kTextColors.at(static_cast<int>(context) + 1);
}

std::string AdsDebugger::GetTimeString(float seconds) {
  const int whole = static_cast<int>(seconds);
  // 90061 seconds are a day, an hour, a minute and a second, and give ".01:01:01".
  return fmt::format(".{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

Node& AddAdsDebugger(Node& parent) {
  Node& overlay = parent.AddChild("AdsManagerDebugger");
  overlay.Add<Canvas>(order::kSystem - 1);
  overlay.Add<SafeAreaResizer>();
  Node& panel = overlay.AddChild("Panel").DockBottom(kPanelHeight, {.bottom = kBannerHeight});
  AddShape(panel, "Ground", palette::kInk.WithAlpha(0.85f));

  ScrollView& view = AddScrollColumn(panel, "Window", {.left = 6, .top = 6});
  // Leaves a strip on the right, as wide as a tool button, so that the log does not run under the
  // tools.
  view.node().Fill({.right = kTouch});
  Text& log = AddText(view.content(), "Log", kLogStyle);
  log.node().Add<TextHeightFitter>(log);
  auto& debugger = overlay.Add<AdsDebugger>(log, view);

  float y = 0;
  const auto addTool = [&](std::string name, std::string_view icon) -> PushButton& {
    PushButton& tool =
        AddRoundButton(panel, std::move(name), icon, palette::kMain, palette::kWhite);
    // `std::exchange` yields the current offset and then lowers it, so the tools stack downwards
    // at 0, `-kTouch` and twice `-kTouch`, in the order of the calls below.
    tool.node().Place(anchor::kTopRight, {0, std::exchange(y, y - kTouch)}, {kTouch, kTouch});
    return tool;
  };
  addTool("HideDebugger", "close").OnTap(*AdsManager::Instance, &AdsManager::HideDebugger);
  addTool("ClearDebug", "erase").OnTap(debugger, &AdsDebugger::ClearDebug);
  panel.Add<ShowInterstitialButton>(addTool("ShowInterstitialAd", "play"));
  return overlay;
}

}  // namespace recollect
