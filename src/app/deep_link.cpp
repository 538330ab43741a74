/*
 * Handles a link found at the launch and one that arrives later through the same function, which
 * leaves the goal in the preferences and loads the menu.
 */
#include "app/deep_link.h"

#include "ads/ads_manager.h"
#include "daily/daily_manager.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "engine/text_scan.h"
#include "shell/game_manager.h"
#include "shell/scene_names.h"

namespace recollect {

void ProcessDeepLinkManager::OnCreate() {
  // A duplicate leaves before it subscribes, so that a link is not handled twice.
  if (Instance) return node().Destroy();
  Singleton::OnCreate();
  Engine::Current().OnLink.Subscribe(*this, &ProcessDeepLinkManager::onDeepLinkActivated);
  if (const std::string link = TheHost().LaunchLink(); !link.empty()) onDeepLinkActivated(link);
}

void ProcessDeepLinkManager::onDeepLinkActivated(const std::string& url) {
  deeplinkURL = url;
  const auto parts = Split(url, '?');
  // The text after the first question mark must match exactly: "challenges" passes,
  // "challenges&a=1" does not.
  if (parts.size() < 2 || parts[1] != GameManager::kChallengesLink) return;

  // What leaving a level, or going through the intro, would have done.
  AdsManager::Instance->HideBanner();
  DailyManager::Instance->StoppedPlaying();
  AdsManager::Instance->ShowConsentFormToInitialize();

  // Written before the menu loads, since the preference is what tells the menu about the link.
  Prefs().SetString(GameManager::kDeepLinkKey, GameManager::kChallengesLink);
  Prefs().Save();
  TheScenes().Load(scene::kMenu);
}

}  // namespace recollect
