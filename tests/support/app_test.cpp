/*
 * Puts scripted clients into the whole app before each launch and walks it to the menu or into a
 * game. The consent and review objects belong to the fixture and go in again at every launch, so
 * their settings and counts outlast a Relaunch. The walks all end in ArriveAt, which waits for the
 * scene and fails the test when time runs out.
 */
#include "support/app_test.h"

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "host/services/local_mediation_client.h"
#include "shell/scene_loader.h"
#include "support/scripted_ad_client.h"

namespace recollect {

// The request is counted at once, but requestWorks is read only when the answer runs, so a test
// can change it until then. No ticket stands for failure.
void ScriptedReview::RequestReviewFlow(std::function<void(std::optional<std::string>)> done) {
  ++requests;
  Answer([this, done = std::move(done)] {
    done(requestWorks ? std::optional<std::string>("ticket") : std::nullopt);
  });
}

void ScriptedReview::LaunchReviewFlow(const std::string& /*ticket*/,
                                      std::function<void(bool)> done) {
  ++launches;
  Answer([this, done = std::move(done)] { done(launchWorks); });
}

void AppTest::Assemble() {
  host().clients().consent = consent_;
  host().clients().review = review_;
  // The menu promotes the bundled sample, unless the test has values of its own.
  const auto bundled = nlohmann::json::parse(*host().assets().ReadText("remote_config.json"));
  // Values that the test set before launching win, since try_emplace leaves existing keys alone.
  // Strings are taken as they are, because dump would wrap them in quotes; other values become
  // JSON text.
  for (const auto& [key, value] : bundled.items()) {
    if (!key.starts_with("CrossPromo")) continue;
    remoteConfig().values.try_emplace(key,
                                      value.is_string() ? value.get<std::string>() : value.dump());
  }
  host().clients().ads = std::make_shared<ScriptedAdClient>();
  host().clients().notResponding = std::make_shared<ScriptedDetector>();
  // The second network, which a Russian locale chooses, does start: keep its ads away.
  host().clients().mediation = std::make_shared<LocalMediationClient>(host());
  remoteConfig().values.try_emplace("AdSettings", R"({"TimeNoAds": 1000000})");
  AllowError("LEVELPLAY does not support ad format: APP_OPEN_AD");
  AddAppScenes(engine());
}

void AppTest::ArriveAt(std::string_view scene) {
  SCOPED_TRACE(fmt::format("on the way to {}", scene));
  // The name is compared first, so the loader and the loading screen are looked up only once the
  // scene has been reached.
  StepUntil([&] {
    return SceneName() == scene && !SceneLoader::Instance->IsLoading() &&
           !FindNode("LoadingScreen")->active();
  });
}

void AppTest::BootToMenu() {
  constexpr double kSweepSeconds = 1.5;
  ArriveAt(scene::kMenu);
  // Tiles may still be moving on arrival, and a tap aimed at a moving tile could miss.
  Step(kSweepSeconds);
}

void AppTest::Relaunch() {
  Quit();
  Restart();
  BootToMenu();
}

void AppTest::OpenGame(MemoryGames game) {
  BootToMenu();
  // The member's name serves twice: Bomb gives the tile Bomb_Button and the scene Bomb.
  const std::string tile = MemberName(game) + "_Button";
  ScrollTo(tile);
  Tap(tile);
  ArriveAt(MemberName(game));
}

std::vector<std::string> AppTest::BrokenTexts() {
  std::vector<std::string> broken;
  for (const SeenNode& node : Screen()) {
    if (node.text && (node.overflows || node.text->ends_with("Key Not Found"))) {
      broken.push_back(node.path + ": " + *node.text);
    }
  }
  return broken;
}

}  // namespace recollect
