#include "analytics/event_senders.h"
#include "analytics/firebase_manager.h"
#include "analytics/singular_manager.h"
#include "engine/button.h"
#include "support/harness.h"

namespace recollect {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public EngineTest {
 protected:
  Node& managers = Stage().AddChild("Managers");
  EventManager& events = managers.Add<EventManager>();
  FirebaseManager& wrapper = managers.Add<FirebaseManager>();
};

TEST_F(AnalyticsTest, EarlyEventsWaitForTheCheckAndKeepTheirOrder) {
  analytics().Hold();
  managers.Awaken();
  EventManager::Send("first");
  Step(1);
  EventManager::Send("second", {{"text", "a"}, {"count", 2}, {"share", 0.5}});
  EXPECT_THAT(analytics().events, IsEmpty());
  EXPECT_EQ(attribution().events.size(), 2u);
  analytics().Release();
  StepFrames();
  EventManager::Send("third", "key", "value");
  EXPECT_THAT(analytics().events,
              ElementsAre("first", "second text=a count=2 share=0.5", "third key=value"));
  EXPECT_EQ(attribution().events, analytics().events);
  EXPECT_EQ(analytics().consents.size(), 4u);
  StepFrames();
  EXPECT_TRUE(wrapper.IsInitialized());
}

TEST_F(AnalyticsTest, AFailedCheckStillHandsOverTheEventsButFetchesNothing) {
  ExpectError("dependencies are not resolved");
  ExpectError("[FirebaseManager.Initialize]: FAIL");
  analytics().dependencies = DependencyStatus::Unavailable;
  wrapper.LogEvent("early");
  Step(1);
  EXPECT_THAT(analytics().events, ElementsAre("early"));
  EXPECT_EQ(remoteConfig().fetches, 0);
}

TEST_F(AnalyticsTest, EachBackEndHasItsSwitch) {
  ExpectError("two parameters named a");
  Step(1);
  EventManager::Send("twice", {{"a", "1"}, {"a", "2"}});
  events.sendSingular = false;
  EventManager::Send("one");
  std::swap(events.sendFirebase, events.sendSingular);
  EventManager::Send("other");
  EXPECT_THAT(analytics().events, ElementsAre("twice a=1 a=2", "one"));
  EXPECT_THAT(attribution().events, ElementsAre("other"));
}

TEST_F(AnalyticsTest, AFailedFetchStaysPendingAndIsRepeatedEverMoreSlowly) {
  ExpectError("RemoteConfig status: Failure\nFailure Reason:offline");
  remoteConfig().result = {FetchStatus::Failure, "offline"};
  Step(10);
  EXPECT_EQ(remoteConfig().fetches, 1);

  wrapper._retryInitializationOnFail = true;
  wrapper.StartInitialization();
  StepUntil([&] { return remoteConfig().fetches == 2; });
  std::vector<long> pauses;
  while (pauses.size() < 7) {
    const float start = RealTime();
    ASSERT_TRUE(StepUntil(
        [&, before = remoteConfig().fetches] { return remoteConfig().fetches > before; }, 70));
    pauses.push_back(std::lround(RealTime() - start));
  }
  EXPECT_THAT(pauses, ElementsAre(2, 4, 8, 16, 32, 60, 60));
  EXPECT_EQ(wrapper.initializationStatus(), InitializationStatus::PENDING);
  remoteConfig().result = {};
  StepFrames();
  EXPECT_TRUE(wrapper.IsInitialized());
}

TEST_F(AnalyticsTest, AnAnswerForAWrapperThatIsGoneIsDropped) {
  analytics().Hold();
  StepFrames();
  managers.Destroy();
  analytics().Release();
  StepFrames(2);
  EXPECT_EQ(remoteConfig().fetches, 0);
}

TEST_F(AnalyticsTest, ALateTokenIsRegisteredOnceAndNeverLogged) {
  ExpectError("[SingularManager.Initialize]: FAIL");
  push().Hold();
  attribution().works = false;
  auto& starter = managers.Add<SingularManager>();
  starter._retryInitializationOnFail = true;
  Step(6);
  EXPECT_EQ(attribution().starts, 2);
  attribution().works = true;
  push().Release();
  Step(3);
  EXPECT_THAT(attribution().tokens, ElementsAre(push().token));
  EXPECT_TRUE(Logged("[FirebaseManager.OnTokenReceived]"));
  EXPECT_FALSE(Logged(push().token));
  EXPECT_FALSE(starter.IsInitialized());
  Step(1.2);
  EXPECT_TRUE(starter.IsInitialized());
  EXPECT_EQ(attribution().properties["version"], host().device().appVersion);

  managers.Add<SingularManager>();
  StepFrames();
  EXPECT_EQ(attribution().tokens.size(), 2u);
}

TEST_F(AnalyticsTest, TheSendersReportWhatHappened) {
  Node& button = Stage().AddChild("Play");
  button.Add<Button>();
  button.Add<ButtonTapEvent>("play", "menu");
  Step(1);
  Tap("Play");
  managers.Add<OnANREventSender>().OnANRDetected(2);
  for (const int megabytes : {3584, 2560}) {
    host().device().memoryMegabytes = megabytes;
    managers.Add<OnLowMemoryEventSender>();
    StepFrames();
    Send({HostEvent::Kind::LowMemory});
  }
  managers.Add<NetworkDisconnectionEventSender>().OnConnectionLost();
  EXPECT_THAT(
      analytics().events,
      ElementsAre("button_tap button_name=play button_screen_name=menu", "ANR count=2",
                  "low_memory memory=4 model=Headless action=none",
                  "low_memory memory=2 model=Headless action=none", "no_internet_connection"));
  EXPECT_EQ(attribution().events.size(), 4u);
}

}  // namespace
}  // namespace recollect
