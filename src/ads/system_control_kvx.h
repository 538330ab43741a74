// Counts, across launches, the times that the app has stopped responding (an "ANR"), so that the
// ads service can go easy on a device that struggles.
#pragma once

#include <string>
#include <string_view>

#include "engine/signal.h"
#include "foundation/singleton.h"

namespace recollect {

class Button;

class SystemControlKVX : public Singleton<SystemControlKVX> {
 public:
  static constexpr std::string_view PP_ANR_AMOUNT = "Gm4Vt8Sx2Nc6Pw1J";

  /// With the new count.
  Signal<int> OnANRDetected;

  bool HadANR() const { return anrCount_ > 0; }
  void ANRDetected(const std::string& info);
  static void DebugFromJava(const std::string& text);

  // For trying the detector by hand.
  static void InitSystemControlKVX(Button& button);
  static void CreateANR();

 private:
  void OnCreate() override;

  int anrCount_ = 0;
};

}  // namespace recollect
