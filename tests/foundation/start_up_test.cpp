/*
 * Drives systems through starting, passing, failing and retrying, and checks the components that
 * start them in order, watch them as a group or create lasting managers. Service stands in for a
 * real system: it finishes when a test calls InitializationPass or InitializationFail, or fails
 * inside its own start. Tests set a component's fields before the first StepFrames and then move
 * time past each delay or deadline.
 */
#include "foundation/initialization_order.h"
#include "foundation/instancer.h"
#include "foundation/network_initialization_checker.h"
#include "support/harness.h"

namespace recollect {
namespace {

using enum InitializationStatus;

// The using lines make the pass and fail calls public, so that a test can play the part of the
// system's own code.
class Service : public InitializableSystem {
 public:
  using InitializableSystem::InitializationFail;
  using InitializableSystem::InitializationPass;

  int starts = 0;
  bool failsAtOnce = false;

 private:
  void Initialize() override {
    ++starts;
    if (failsAtOnce) InitializationFail();
  }
};

class Manager : public Singleton<Manager> {};

class StartUpTest : public EngineTest {
 protected:
  Service& AddService(bool startsItself = true) {
    auto& service = Stage().Add<Service>();
    service._initializeOnStart = startsItself;
    return service;
  }

  // Each call adds another component, so a test should call it once and assign the whole list.
  auto& Order() {
    return Stage().Add<InitializableSystemInitializationOrder>()._parallelInitializations;
  }
};

TEST_F(StartUpTest, AFailureCountsOnlyWhilePendingAndIsRetriedAfterItsDelay) {
  ExpectError("[Service.Initialize]: FAIL");
  Service& service = AddService();
  service._retryInitializationOnFail = true;
  service._initializationRetryDelay = 2;
  int failures = 0;
  service.OnInitializationFail.Subscribe(service, [&] { ++failures; });
  StepFrames();
  service.InitializationFail();
  // The second failure finds the service no longer pending, so it is not counted and does not put
  // off the retry that is due after 2 s.
  service.InitializationFail();
  Step(1.9);
  EXPECT_EQ(service.initializationStatus(), FAIL);
  Step(0.2);
  EXPECT_EQ(service.starts, 2);
  service.InitializationPass();
  // A failure after a pass changes nothing: the service stays initialized and the count stays at
  // 1.
  service.InitializationFail();
  EXPECT_TRUE(service.IsInitialized());
  EXPECT_EQ(failures, 1);
}

TEST_F(StartUpTest, AServiceThatAlwaysFailsAtOnceDoesNotHangTheFrame) {
  ExpectError("FAIL");
  Service& service = AddService(false);
  service.failsAtOnce = service._retryInitializationOnFail = true;
  service.StartInitialization();
  // The retry of a start that fails at once also fails at once, and then waits for the next frame.
  // That makes two starts here and two in each of three frames: 2 + 3 * 2 = 8.
  EXPECT_EQ(service.starts, 2);
  StepFrames(3);
  EXPECT_EQ(service.starts, 8);
}

TEST_F(StartUpTest, EntriesWaitForTheirDependenciesUntilOneSharedDeadline) {
  ExpectError("FAIL");
  Service& slow = AddService(false);
  Service& failing = AddService();
  failing.failsAtOnce = true;
  Service& afterSlow = AddService(false);
  Service& afterFailing = AddService(false);
  Service& impatient = AddService(false);
  // An entry is a system, what it waits for and the longest wait in seconds. A dependency that
  // failed does not end the wait, but the deadline does. The 5 s are shared by all three
  // dependencies: afterFailing has not started at 4.8 s and has at 5.2 s, although slow passed at
  // 2.5 s and failing is listed twice.
  Order() = {{afterSlow, {slow}, 10},
             {afterFailing, {slow, failing, failing}, 5},
             {impatient, {failing}, 0},
             {slow}};
  StepFrames();
  EXPECT_EQ(slow.starts + impatient.starts, 2);
  Step(2.5);
  EXPECT_EQ(afterSlow.starts, 0);
  slow.InitializationPass();
  Step(0.6);
  EXPECT_EQ(afterSlow.starts, 1);
  Step(1.7);
  EXPECT_EQ(afterFailing.starts, 0);
  Step(0.4);
  EXPECT_EQ(afterFailing.starts, 1);
}

TEST_F(StartUpTest, EmptyAndDestroyedReferencesDoNotStopTheOrder) {
  ExpectError("empty reference");
  Service& service = AddService(false);
  auto& doomed = Stage().AddChild("Doomed").Add<Service>();
  Order() = {{nullptr}, {service, {nullptr, doomed}, 2}};
  StepFrames();
  // The dependency goes away while the service is already waiting for it. The service must still
  // start, once, by its 2 s deadline.
  doomed.node().Destroy();
  Step(2.2);
  EXPECT_EQ(service.starts, 1);
}

TEST_F(StartUpTest, ManagersAreMadeOnceAndOutliveTheirScene) {
  Launch();
  engine().scenes().Add("Managed", [](Node& root) {
    root.AddChild("Instancer")
        .Add<UniqueNamedObjectInstancer>(
            std::vector{ManagerTemplate("Manager", [](Node& node) { node.Add<Manager>(); })});
  });
  const auto load = [&] {
    engine().scenes().Load("Managed");
    StepFrames(2);
  };
  load();
  // A Ref turns false when its object is destroyed, so the assertion after the second load shows
  // that the first manager outlived the scene.
  const Ref<Manager> first = Manager::Instance;
  load();
  ASSERT_TRUE(first);
  EXPECT_EQ(TreeTop().FindAll<Manager>().size(), 1u);
  EXPECT_EQ(FindNode("Instancer"), nullptr);

  // A second manager does not take over Instance. Once the first is destroyed Instance is empty,
  // and loading the scene again fills it.
  Stage().Add<Manager>().node().Awaken();
  EXPECT_EQ(Manager::Instance, first);
  first->node().Destroy();
  EXPECT_FALSE(Manager::Instance);
  load();
  EXPECT_TRUE(Manager::Instance);
}

TEST_F(StartUpTest, TheCheckerReportsOnlyWhatHoldsForAllSystems) {
  AllowError("FAIL");
  // Each letter is a step: the first or second system passes (A, B) or fails (a, b), or the
  // deadline goes by (-).
  const std::vector<std::pair<std::string, std::string>> cases{{"AB-A", "passed "},
                                                               {"Ab-", ""},
                                                               {"ab-", "failed "},
                                                               {"-ab", "failed "},
                                                               {"-AB", "failed passed "}};
  for (const auto& [steps, expected] : cases) {
    const std::array systems{&AddService(), &AddService()};
    auto& checker = Stage().AddChild("Checker").Add<NetworkInitializationChecker>();
    checker.networkSystems = {systems[0], systems[1]};
    checker.timeoutSecondsToFail = 1;
    std::string heard;
    checker.OnSystemsInitialized.Subscribe(checker, [&] { heard += "passed "; });
    checker.OnSystemsFailed.Subscribe(checker, [&] { heard += "failed "; });
    // Both systems start here by themselves, so they are pending when the first step passes or
    // fails them.
    StepFrames();
    for (const char step : steps) {
      if (step == '-') Step(2);
      if (step == 'A' || step == 'B') systems.at(step - 'A')->InitializationPass();
      if (step == 'a' || step == 'b') systems.at(step - 'a')->InitializationFail();
    }
    EXPECT_EQ(heard, expected) << steps;
    // The handlers hold a reference to heard, which ends with this round of the loop, so the
    // checker must go first.
    checker.node().Destroy();
  }
}

}  // namespace
}  // namespace recollect
