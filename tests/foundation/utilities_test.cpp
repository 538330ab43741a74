/*
 * Checks small helpers one at a time: polling of network and motion sensors, layout rectangles,
 * delayed calls, settings, shuffling and bit masks. The device tests set a value on the simulated
 * host, let time pass and look at the events or rectangles that result.
 */
#include <map>
#include <vector>

#include "foundation/device_components.h"
#include "foundation/enum_mask.h"
#include "foundation/network_manager.h"
#include "foundation/safe_area_resizer.h"
#include "foundation/settings.h"
#include "foundation/utility.h"
#include "support/harness.h"

namespace recollect {
namespace {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, TheNetworkManagerReportsChangesAtItsNextPoll) {
  using enum NetworkReachability;
  host().device().reachability = NotReachable;
  auto& network = Stage().Add<NetworkManager>();
  network.checkSecondsFrequency = 1;
  std::string heard;
  network.OnNetworkConnected.Subscribe(network, [&] { heard += '+'; });
  network.OnNetworkDisconnected.Subscribe(network, [&] { heard += '-'; });
  for (const auto now :
       {NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork, NotReachable}) {
    host().device().reachability = now;
    // Long enough for at least two polls at one a second, so a state reported twice would show.
    // The dot closes each stage, and moving from carrier data to the local network counts as a new
    // connection.
    Step(2.5);
    heard += '.';
  }
  EXPECT_EQ(heard, ".+.+.-.");
}

TEST_F(UtilitiesTest, AJoltIsAShakeButAPullThatLastsIsNot) {
  host().device().acceleration = {0, -1, 0};
  auto& sensor = Stage().Add<Accelerometer>();
  int shakes = 0;
  sensor.OnShake.Subscribe(sensor, [&] { ++shakes; });
  // The pull stays on the sensor from one call to the next. The second call with 4.5 therefore
  // brings no jolt, only a pull that lasts, and gives no shakes.
  const auto shakesAt = [&](float pull) {
    host().device().acceleration[0] = pull;
    Step(6);
    return std::exchange(shakes, 0);
  };
  EXPECT_EQ(shakesAt(0), 0);
  EXPECT_EQ(shakesAt(1.9f), 0);
  EXPECT_GT(shakesAt(4.5f), 0);
  EXPECT_EQ(shakesAt(4.5f), 0);
}

TEST_F(UtilitiesTest, APanelKeepsToTheSafePartOfTheCanvas) {
  Node& panel = Stage().AddChild("Panel");
  panel.Add<SafeAreaResizer>();
  Resize({1000, 800});
  // The safe area is measured from the bottom and the panel's rectangle from the top: 800 - (20 +
  // 740) = 40. The canvas is 600 wide and centred, so it begins at (1000 - 600) / 2 = 200.
  host().display().safeArea = Rect{0, 20, 1000, 740};
  StepFrames();
  const Rect rect = panel.PixelRect();
  EXPECT_NEAR(rect.x, 200, 1);
  EXPECT_NEAR(rect.width, 600, 1);
  EXPECT_NEAR(rect.y, 40, 1);
  EXPECT_NEAR(rect.height, 740, 1);
}

TEST_F(UtilitiesTest, WorldRectanglesIncludeEveryAncestorsScale) {
  Node& parent = Stage().AddChild("Parent").Centre({100, 100}, {0, 50}).SetScale(2);
  const Rect rect = Utility::ToWorldRect(parent.AddChild("Child").Centre({10, 20}, {5, 0}));
  // The parent's scale doubles the child's size and its offset. Across, the centre is at 5 * 2 =
  // 10 and the width 20, so x is 0. Upwards, the centre is at 50 and the height 40, so y is 30.
  EXPECT_NEAR(rect.x, 0, 0.01);
  EXPECT_NEAR(rect.y, 30, 0.01);
  EXPECT_NEAR(rect.height, 40, 0.01);
}

TEST_F(UtilitiesTest, ACallAfterFramesWaitsThatMany) {
  int calls = 0;
  auto& owner = Stage().Add<Component>();
  for (const int frames : {0, 2})
    owner.StartRoutine(Utility::CallAfterFrames(frames, [&] { ++calls; }));
  StepFrames();
  EXPECT_EQ(calls, 1);
  StepFrames();
  EXPECT_EQ(calls, 2);
}

TEST_F(UtilitiesTest, SettingsAreFoundByPath) {
  ExpectError("no value at links.home.page");
  host().assets().AddText("settings.json", R"({"links": {"home": "https://example.org"}})");
  EXPECT_EQ(SettingText("links.home"), "https://example.org");
  // The path goes on past a text value, which logs an error and gives an empty text.
  EXPECT_EQ(SettingText("links.home.page"), "");
}

// A sort that compares by chance favours some orders many times over; a true shuffle, none.
TEST_F(UtilitiesTest, AShuffleMakesEveryOrderAboutAsOftenAsAnother) {
  constexpr int kOrders = 24;  // Of four items.
  constexpr int kRounds = 1000 * kOrders;
  std::map<std::vector<int>, int> seen;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<int> items{0, 1, 2, 3};
    ++seen[Utility::Shuffle(items)];
  }
  ASSERT_EQ(seen.size(), std::size_t{kOrders});
  for (const auto& [order, times] : seen) {
    // Each order is expected 1000 times with a standard deviation of about 31, so 150 is nearly
    // five deviations and a fair shuffle will very rarely fail.
    EXPECT_NEAR(times, kRounds / kOrders, 150) << ::testing::PrintToString(order);
  }
}

TEST(EnumMaskTest, IndexesWrapAtThirtyTwo) {
  EnumMask mask;
  mask.SetAll(3);
  EXPECT_EQ(mask.Get(), 7);
  mask.Set(31, true);
  // Index 63 wraps to 31. IsAllSet(3) is false because it wants the first three bits and no
  // others.
  EXPECT_TRUE(mask.Get(63) && !mask.IsAllSet(3));
  mask.Set(33, false);
  // Index 33 wraps to 1, which leaves 0x80000005, and its inverse is 0x7FFFFFFA.
  EXPECT_EQ(mask.Invert(), 0x7FFFFFFA);
  // The count wraps as well, so 32 acts as 0 and empties the mask.
  mask.SetAll(32);
  EXPECT_TRUE(mask.IsAllUnset());
}

}  // namespace
}  // namespace recollect
