// Random play in every scene, while the services fail at random. For a longer run:
//
//     RECOLLECT_FIRST_SEED=100 RECOLLECT_ACTIONS=125000 play_tests --gtest_filter='*RandomPlay*'
#include <fmt/core.h>

#include <map>

#include "app/app.h"
#include "host/files/temporary_folder.h"
#include "host/services/local_clients.h"
#include "play/random_player.h"
#include "play/unreliable_ads.h"
#include "support/app_test.h"
#include "support/effort.h"

namespace recollect {
namespace {

constexpr int kSeeds = 8;
constexpr int kActionsBetweenChecks = 25;
// Has to stay a multiple of kActionsBetweenChecks, because the search for the menu is reached only
// on actions that get as far as a check. With 25 and 500, a run of 2500 actions makes 100 checks
// and 5 searches.
constexpr int kActionsBetweenMenus = 500;
constexpr int kLevels = 30;

// TemporaryFolder is the first base, so the folder exists before AppTest is constructed and goes
// only after AppTest is destroyed. Assemble hands its path to the local clients as their data
// folder.
class RandomPlayTest : TemporaryFolder, public AppTest, public testing::WithParamInterface<int> {
 protected:
  RandomPlayTest() : AppTest({.seed = Seed()}) {
    AllowError("RemoteConfig status");
    AllowError("dependencies are not resolved");
    AllowError(".Initialize]: FAIL");
    AllowError("LEVELPLAY does not support ad format: APP_OPEN_AD");
  }

  // The parameter runs from 0 to 7, so a first seed of 100 plays the seeds 100 to 107. luck_ and
  // the player start from the same number but draw from separate generators.
  static std::uint64_t Seed() {
    return NumberFromEnvironment("RECOLLECT_FIRST_SEED", 1) + GetParam();
  }

  void Assemble() override {
    constexpr std::array kLocales{"en_US", "de_DE", "ru_RU", "ja_JP"};
    host().device().locale = luck_.Pick(kLocales);
    InstallLocalClients(host(), {.dataFolder = std::make_shared<Folder>(path())});
    Clients& clients = host().clients();
    clients.ads = std::make_shared<UnreliableAds>(host(), luck_.Range(0, 1000));
    // About a quarter of the assemblies get scripted services whose remote config fails, while
    // analytics and attribution fail by further draws. A draw that is added or moved here changes
    // what a given seed plays.
    if (Fails()) {
      InstallScriptedServices(clients);
      analytics().dependencies =
          Fails() ? DependencyStatus::Unavailable : DependencyStatus::Available;
      attribution().works = !Fails();
      remoteConfig().result.status = FetchStatus::Failure;
    }
    AddAppScenes(engine());
  }

  void CheckScores() {
    if (Sees("EndView")) {
      const auto shown = ParseInt(Split(TextOf("EndView/Score"), '/').front());
      // It is out of sight while the card slides in.
      ASSERT_TRUE(!shown || (*shown >= 0 && *shown <= 100)) << *shown;
    }
    for (const MemoryGame& game : catalogue_) {
      for (int level = 1; level <= kLevels; ++level) {
        const std::string key = game.PP_LEVEL_PREFIX + std::to_string(level);
        const std::string stored = Prefs().GetString(key, "0#0");
        // A stored "12#85" scores 85, and a level without an entry scores 0. Text that is no
        // number becomes -1, which fails below because best_ starts at 0. The map lives in the
        // test and not in the app, so a score lost in a restart is noticed too.
        const int score = ParseInt(Split(stored, '#').back()).value_or(-1);
        ASSERT_TRUE(score >= best_[key] && score <= 100) << key << " is " << stored;
        best_[key] = score;
      }
    }
  }

 private:
  bool Fails() { return luck_.Range(0, 4) == 0; }

  Random luck_{Seed()};
  std::vector<MemoryGame> catalogue_ = GameCatalogue();
  std::map<std::string, int> best_;
};

TEST_P(RandomPlayTest, NothingBreaksAndTheMenuCanAlwaysBeReached) {
  RandomPlayer player(*this, Seed());
  std::map<std::string, int> actionsByScene;
  const int actions = NumberFromEnvironment("RECOLLECT_ACTIONS", 2500);
  for (int action = 1; action <= actions; ++action) {
    SCOPED_TRACE(fmt::format("seed {}, action {}", Seed(), action));
    ++actionsByScene[SceneName()];
    player.Act();
    if (action % kActionsBetweenChecks != 0) continue;
    ASSERT_NO_FATAL_FAILURE(CheckScores());
    ASSERT_TRUE(action % kActionsBetweenMenus != 0 || player.FindTheMenu()) << DescribeScreen();
  }
  for (const auto& [scene, count] : actionsByScene) RecordProperty(scene, count);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(0, kSeeds));

}  // namespace
}  // namespace recollect
