// The fixture of the tests that run the whole app, with scripted clients in place of the services.
//
//     TEST_F(AppTest, AGameOpensFromItsTile) {
//       OpenGame(MemoryGames::Bomb);
//       ...
//     }
#pragma once

#include <memory>

#include "platform/review_client.h"
#include "shell/memory_games.h"
#include "support/harness.h"
#include "support/scripted_ads.h"

namespace recollect {

class ScriptedReview : public ReviewClient, public ScriptedAnswers {
 public:
  void RequestReviewFlow(std::function<void(std::optional<std::string>)> done) override;
  void LaunchReviewFlow(const std::string& ticket, std::function<void(bool)> done) override;

  bool requestWorks = true;
  bool launchWorks = true;
  int requests = 0;
  int launches = 0;
};

/// Prepare `Prefs()`, the device and the clients first: nothing runs before the first action.
class AppTest : public EngineTest {
 public:
  using EngineTest::EngineTest;

  /// Goes through the splash and the intro, if they are still to come, to a menu that stands still.
  void BootToMenu();
  /// Quits in order, launches again and boots.
  void Relaunch();
  /// Taps the game's tile on the menu, booting first if need be, and waits for its scene.
  void OpenGame(MemoryGames game);
  /// Until that scene is there and no loading screen covers it.
  void ArriveAt(std::string_view scene);
  /// The texts on the screen that are cut off, or that no table holds.
  std::vector<std::string> BrokenTexts();

  ScriptedConsent& consent() { return *consent_; }
  ScriptedReview& review() { return *review_; }

 protected:
  void Assemble() override;

 private:
  std::shared_ptr<ScriptedConsent> consent_ = std::make_shared<ScriptedConsent>();
  std::shared_ptr<ScriptedReview> review_ = std::make_shared<ScriptedReview>();
};

}  // namespace recollect
