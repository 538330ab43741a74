// The ads service's log on the screen, coloured by ad format. For development.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "ads/ad_types.h"
#include "engine/node.h"
#include "engine/scroll_view.h"
#include "engine/text.h"

namespace recollect {

class AdsDebugger : public Component {
 public:
  static constexpr int kMaxLines = 300;

  /// The text is the content of the view.
  AdsDebugger(Text& debugTexts, ScrollView& view) : debugTexts_(debugTexts), view_(view) {}

  /// The oldest prints go when there are more than `kMaxLines` lines. The view follows the newest
  /// unless it has been scrolled back.
  void DebugPrint(const std::string& text, bool eraseFirst);
  void ClearDebug();
  /// The overlay has no list of the formats in use: `LogAdNetworksUsed` writes one to the log.
  void EnableUsedAdsInfo() {}

  static std::string_view GetTextColorString(AdFormat context);
  /// As ".hh:mm:ss", without whole days.
  static std::string GetTimeString(float seconds);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  double SecondsUntilNextStep() const override { return scrollsToNewest_ ? 0 : kNothingDue; }
  void OnAdsLog(const std::string& log, AdFormat context);

  Ref<Text> debugTexts_;
  Ref<ScrollView> view_;
  bool scrollsToNewest_ = false;
  std::deque<std::string> prints_;
};

/// A panel over the lower part of the screen.
Node& AddAdsDebugger(Node& parent);

}  // namespace recollect
