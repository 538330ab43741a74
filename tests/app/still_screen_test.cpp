// A still level selector with the sound off sleeps between the few things that are due, and the
// network check and the player's hand still reach it on time.
#include "foundation/network_manager.h"
#include "support/app_test.h"

namespace recollect {
namespace {

class StillScreenTest : public AppTest {
 protected:
  void SetUp() override {
    for (const char* sound : {"Audio", "Sfx", "Music"}) Prefs().SetInt(sound, 0);
    OpenGame(MemoryGames::PairsOfCards);
    Step(5);
  }
};

TEST_F(StillScreenTest, ALevelSelectorWakesOnlyForWhatIsDue) {
  // The network check every five seconds and the count of played time: a frame to run each, and
  // one after it.
  EXPECT_LE(Rest(60), 2 * (60 / 5 + 60 / 10) + 2);
  EXPECT_EQ(SceneName(), "PairsOfCards");
}

TEST_F(StillScreenTest, TheNetworkCheckAndATapWakeIt) {
  host().device().reachability = NetworkReachability::NotReachable;
  ASSERT_TRUE(NetworkManager::Instance->IsNetworkReachable());
  Rest(5.1);
  EXPECT_FALSE(NetworkManager::Instance->IsNetworkReachable());

  Rest(30);
  Tap("Level_1_Button");
  // The fade and the deal move in every frame.
  EXPECT_GT(Rest(3), 30);
  EXPECT_FALSE(CanTap("Level_1_Button"));
}

}  // namespace
}  // namespace recollect
