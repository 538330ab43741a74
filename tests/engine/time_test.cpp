// Routines, tweens and clips, and the clocks that they run on.
#include "engine/animator.h"
#include "engine/date.h"
#include "support/harness.h"

namespace recollect {
namespace {

using testing::ElementsAre;

class TimeTest : public EngineTest {
 protected:
  Component& NewOwner() { return Stage().AddChild("Owner").Add<Component>(); }
  std::function<void()> Note(int mark) {
    return [this, mark] { marks.push_back(mark); };
  }

  Routine MarkAfter(Wait wait, int mark) {
    co_await wait;
    marks.push_back(mark);
  }
  Routine Nested() {
    marks.push_back(1);
    co_await MarkAfter(Seconds(1), 2);
    co_await MarkAfter(NextFrame(), 3);
  }
  Routine DoThenGoOn(std::function<void()> action) {
    co_await NextFrame();
    action();
    marks.push_back(1);
    co_await Nested();
  }

  std::vector<int> marks;
};

TEST_F(TimeTest, ARoutineRunsToItsFirstWaitAndThroughOthers) {
  Component& owner = NewOwner();
  const RoutineHandle routine = owner.StartRoutine(Nested());
  EXPECT_THAT(marks, ElementsAre(1));
  StepFrames(59);
  EXPECT_THAT(marks, ElementsAre(1));
  StepFrames();
  EXPECT_THAT(marks, ElementsAre(1, 2));
  StepFrames();
  EXPECT_THAT(marks, ElementsAre(1, 2, 3));
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(TimeTest, ARoutineThatEndsItselfRunsOnlyToItsNextWait) {
  const std::vector<std::function<void(Component&)>> endings{
      [](Component& owner) { owner.StopAllRoutines(); },
      [](Component& owner) { owner.node().Hide().Show(); },
      [](Component& owner) { owner.node().Destroy(); },
  };
  for (const auto& end : endings) {
    Component& owner = NewOwner();
    owner.StartRoutine(DoThenGoOn([&] { end(owner); }));
    owner.StartRoutine(MarkAfter(Seconds(1), 9));
    Step(2);
    EXPECT_THAT(std::exchange(marks, {}), ElementsAre(1));
  }
}

TEST_F(TimeTest, GameTimeStandsStillInAPauseAndNeverLeaps) {
  Component& owner = NewOwner();
  owner.StartRoutine(MarkAfter(Seconds(1), 1));
  owner.StartRoutine(MarkAfter(RealSeconds(5), 2));
  Pause();
  Step(10);
  Resume();
  EXPECT_THAT(marks, ElementsAre(2));

  const float before = GameTime();
  Skip(100);
  StepFrames();
  EXPECT_NEAR(GameTime() - before, 1.0 / 3, 1e-4);

  const Ref<Node> cover = Stage().AddChild("Cover");
  engine().HoldPause(*cover);
  Step(5);
  EXPECT_THAT(marks, ElementsAre(2));
  cover->Destroy();
  Step(1);
  EXPECT_THAT(marks, ElementsAre(2, 1));
}

TEST_F(TimeTest, TweenStepsFollowOrJoinEachOtherEvenOnAHiddenNode) {
  Component& owner = NewOwner();
  Node& node = owner.node().Hide();
  owner.StartTween()
      .Wait(1)
      .Move(node, {100, 0}, 1, Ease::Linear)
      .Also()
      .Fade(node, 0, 2)
      .Move(node, {0, 0}, 1, Ease::Linear)
      .Call(Note(1));
  Step(1.5);
  EXPECT_NEAR(node.position().x, 50, 0.1);
  EXPECT_NEAR(node.opacity(), 0.75, 0.01);
  Step(1.75);
  EXPECT_NEAR(node.position().x, 75, 0.1);
  Step(0.75);
  EXPECT_EQ(node.position().x, 0);
  EXPECT_THAT(marks, ElementsAre(1));
}

TEST_F(TimeTest, ATweenEndsWithItsOwnerAndOutlivesItsTarget) {
  Component& doomed = NewOwner();
  doomed.CallLater(1, Note(1));
  NewOwner().StartTween().Scale(doomed.node(), 2, 1).Call(Note(2));
  Step(0.5);
  doomed.node().Destroy();
  Step(1);
  EXPECT_THAT(marks, ElementsAre(2));
}

TEST_F(TimeTest, ALongFrameRaisesEveryEventOfAClipInOrder) {
  Node& node = Stage().AddChild("Door");
  Node& lid = node.AddChild("Lid");
  auto& animator = node.Add<Animator>();
  animator.AddDefaultClip("Swing")
      .Curve("Lid", Property::X, {{0, 0}, {0.2f, 20, Ease::Linear}})
      .At(0.2f, node, Note(-1))
      .At(0.1f, node, [&] { marks.push_back(static_cast<int>(lid.position().x)); })
      .Looping();
  StepFrames();
  Skip(0.3);
  StepFrames();
  EXPECT_THAT(marks, ElementsAre(10, -1, 10));

  node.Hide();
  animator.AddClip("Swing").Curve("Lid", Property::X, {{0, 7}});
  node.Show();
  EXPECT_EQ(lid.position().x, 7);
}

TEST_F(TimeTest, AnEventMayReplaceItsClipOrDestroyItsNode) {
  auto& animator = Stage().AddChild("Door").Add<Animator>();
  animator.AddClip("Second").At(0.1f, animator.node(), &Node::Destroy).At(0.1f, Stage(), Note(2));
  animator.AddDefaultClip("First")
      .At(0.1f, animator, [&] { animator.Play("Second"); })
      .At(0.1f, animator, Note(1));
  Step(1);
  EXPECT_EQ(Stage().Find("Door"), nullptr);
  EXPECT_THAT(marks, ElementsAre());
}

TEST_F(TimeTest, ALocalDateUsesTheZoneOffsetOfItsOwnMoment) {
  SetTimeZone("Europe/Madrid");
  Launch();
  const auto halfPastTenUtc = [](Date date) { return date.DayNumber() * kSecondsPerDay + 81000; };
  EXPECT_EQ(LocalDateAt(halfPastTenUtc({2026, 1, 10})), (Date{2026, 1, 10}));
  EXPECT_EQ(LocalDateAt(halfPastTenUtc({2026, 7, 10})), (Date{2026, 7, 11}));
  EXPECT_EQ(Today().Weekday(), 5);
  EXPECT_EQ((Date{2028, 2, 28}.PlusDays(2)), (Date{2028, 3, 1}));
  EXPECT_FALSE((Date{2026, 2, 29}.IsValid()));
}

TEST(RandomTest, ASeedGivesTheSameNumbersEverywhere) {
  // The published first outputs of SplitMix64 for seed 0 end in ...CDAF, ...65F4 and ...454F.
  Random random(0);
  for (const int expected : {0xCDAF, 0x65F4, 0x454F}) EXPECT_EQ(random.Range(0, 0x10000), expected);
  EXPECT_EQ(random.Range(3, 3), 3);
}

}  // namespace
}  // namespace recollect
