/*
 * Keeps a lasting count of the times the app stopped responding: OnCreate loads it and starts the
 * detector, and each detection raises, saves and announces it.
 */
#include "ads/system_control_kvx.h"

#include <limits>

#include "engine/button.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/clients.h"
#include "platform/host.h"
#include "platform/not_responding_detector.h"

namespace recollect {
namespace {

NotRespondingDetector& Detector() { return *TheHost().clients().notResponding; }

}  // namespace

void SystemControlKVX::OnCreate() {
  Singleton::OnCreate();
  // The stored count is loaded before the detector starts, so a detection adds to the old total.
  anrCount_ = Prefs().GetInt(PP_ANR_AMOUNT);
  Detector().Create({.detected = WhileAlive([this](const std::string& info) { ANRDetected(info); }),
                     .diagnostic = &DebugFromJava});
  Detector().Start();
}

void SystemControlKVX::ANRDetected(const std::string& info) {
  LogWarning("[ANR tracker]: {}", info);
  // Stops at the largest int, as signed overflow is undefined.
  if (anrCount_ < std::numeric_limits<int>::max()) ++anrCount_;
  Prefs().SetInt(PP_ANR_AMOUNT, anrCount_);
  // Saved before listeners run, so the count is not lost if the app dies during their work.
  Prefs().Save();
  OnANRDetected.Raise(anrCount_);
}

void SystemControlKVX::DebugFromJava(const std::string& text) {
  LogWarning("[FROM JAVA]: {}", text);
}

void SystemControlKVX::InitSystemControlKVX(Button& button) {
  button.SetInteractable(false);
  Detector().Start();
}

void SystemControlKVX::CreateANR() { Detector().ForceANR(); }

}  // namespace recollect
