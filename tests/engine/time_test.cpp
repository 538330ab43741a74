// Routines, tweens and clips, and the clocks that they run on.
#include "engine/animator.h"
#include "engine/date.h"
#include "support/harness.h"

namespace recollect {
namespace {

using testing::ElementsAre;

// Runs routines, tweens and clips on a clock that the tests move by hand, and checks when and in
// what order they act. What runs leaves a number in marks, and the tests compare that list after
// stepping the engine. Step and StepFrames pass through frames, while Skip makes the time leap
// before the next frame. The date tests set a time zone and check local dates against moments in
// UTC, and the last test checks the random numbers.
class TimeTest : public EngineTest {
 protected:
  Component& NewOwner() { return Stage().AddChild("Owner").Add<Component>(); }
  std::function<void()> Note(int mark) {
    return [this, mark] { marks.push_back(mark); };
  }

  // The parameters are taken by value because the coroutine reads them after its wait, when the
  // caller's temporaries are gone.
  Routine MarkAfter(Wait wait, int mark) {
    co_await wait;
    marks.push_back(mark);
  }
  Routine Nested() {
    marks.push_back(1);
    co_await MarkAfter(Seconds(1), 2);
    co_await MarkAfter(NextFrame(), 3);
  }
  // The first wait makes the action run from a frame and not from inside StartRoutine. The mark
  // after it shows that the code up to the next wait still runs. Nested would add a second 1, so a
  // single 1 shows that it was never entered.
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
  // StartRoutine itself runs the routine up to its first wait, so the first mark is there before
  // any frame.
  EXPECT_THAT(marks, ElementsAre(1));
  // At 60 frames a second these fall one short of the second that the routine waits for.
  StepFrames(59);
  EXPECT_THAT(marks, ElementsAre(1));
  StepFrames();
  EXPECT_THAT(marks, ElementsAre(1, 2));
  StepFrames();
  EXPECT_THAT(marks, ElementsAre(1, 2, 3));
  EXPECT_FALSE(routine.IsRunning());
}

// Hiding ends the routines for good: showing the node again does not bring them back. The second
// routine of the same owner must end too, or its 9 would turn up within the two seconds.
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
  // Ten real seconds pass, enough for the wait of 5 in real time, while the wait of 1 in game time
  // does not move on.
  Step(10);
  Resume();
  EXPECT_THAT(marks, ElementsAre(2));

  const float before = GameTime();
  // However long the gap, one frame moves game time on by a third of a second at most.
  Skip(100);
  StepFrames();
  EXPECT_NEAR(GameTime() - before, 1.0 / 3, 1e-4);

  const Ref<Node> cover = Stage().AddChild("Cover");
  // This pause lasts as long as the node that holds it: destroying the cover lets the game time go
  // on without a call to Resume.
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
  // The wait fills the first second. The move runs from 1 to 2 and the fade beside it from 1 to 3.
  // The move back waits for the longer of the two and runs from 3 to 4, and then the call is made.
  owner.StartTween()
      .Wait(1)
      .Move(node, {100, 0}, 1, Ease::Linear)
      .Also()
      .Fade(node, 0, 2)
      .Move(node, {0, 0}, 1, Ease::Linear)
      .Call(Note(1));
  // Half a second into the move gives 50, and a quarter of the fade gives an opacity of 0.75. The
  // next check, at 3.25, finds a quarter of the way back done.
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
  // The tween belongs to another owner, so it runs to its end and makes its call although the node
  // that it scales is destroyed halfway.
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
  // The events are added out of order and must be raised by time. The lid has to be placed for the
  // moment of each event: halfway through the curve to 20 it reads 10, although the frame itself
  // ends later.
  animator.AddDefaultClip("Swing")
      .Curve("Lid", Property::X, {{0, 0}, {0.2f, 20, Ease::Linear}})
      .At(0.2f, node, Note(-1))
      .At(0.1f, node, [&] { marks.push_back(static_cast<int>(lid.position().x)); })
      .Looping();
  StepFrames();
  // The leap stays below the third of a second that a frame may cover. It passes 0.1 and 0.2, and
  // then 0.1 again in the second round.
  Skip(0.3);
  StepFrames();
  EXPECT_THAT(marks, ElementsAre(10, -1, 10));

  node.Hide();
  // Adding a clip under a name in use replaces the old one. Showing the node starts it afresh and
  // puts the lid at 7 at once, with no frame between.
  animator.AddClip("Swing").Curve("Lid", Property::X, {{0, 7}});
  node.Show();
  EXPECT_EQ(lid.position().x, 7);
}

TEST_F(TimeTest, AnEventMayReplaceItsClipOrDestroyItsNode) {
  auto& animator = Stage().AddChild("Door").Add<Animator>();
  // Events at the same moment run in the order of adding. The first destroys the animator's node,
  // so the second must not come, although its own owner, the stage, lives on.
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
  // 81000 seconds are 22.5 hours. Madrid is one hour ahead in January, which gives 23:30 on the
  // same date, and two in July, which gives 00:30 on the next.
  const auto halfPastTenUtc = [](Date date) { return date.DayNumber() * kSecondsPerDay + 81000; };
  EXPECT_EQ(LocalDateAt(halfPastTenUtc({2026, 1, 10})), (Date{2026, 1, 10}));
  EXPECT_EQ(LocalDateAt(halfPastTenUtc({2026, 7, 10})), (Date{2026, 7, 11}));
  EXPECT_EQ(Today().Weekday(), 5);
  EXPECT_EQ((Date{2028, 2, 28}.PlusDays(2)), (Date{2028, 3, 1}));
  EXPECT_FALSE((Date{2026, 2, 29}.IsValid()));
}

TEST_F(TimeTest, TheNextDayBeginsAtTheFirstMomentOfItsDate) {
  struct Case {
    const char* zone;
    std::int64_t now;  ///< Unix seconds.
    std::int64_t
        tomorrow;  ///< The first moment of the next local date, as the zone's table has it.
    const char* what;
  };
  const auto utc = [](Date date, int hour, int minute = 0) {
    return date.DayNumber() * kSecondsPerDay + hour * 3600 + minute * 60;
  };
  // Havana springs from 2026-03-08 00:00 to 01:00 and falls from 11-01 01:00 to 00:00; Santiago
  // falls from 2026-04-05 00:00 to 04-04 23:00 and springs from 09-06 00:00 to 01:00.
  const std::vector<Case> cases{
      {"UTC", utc({2026, 3, 7}, 10), utc({2026, 3, 8}, 0), "a plain day"},
      {"America/Havana", utc({2026, 3, 8}, 3, 30), utc({2026, 3, 8}, 5), "22:30 before a spring"},
      {"America/Havana", utc({2026, 3, 8}, 4), utc({2026, 3, 8}, 5), "23:00 before a spring"},
      {"America/Havana", utc({2026, 3, 8}, 4, 30), utc({2026, 3, 8}, 5), "23:30 before a spring"},
      {"America/Havana", utc({2026, 3, 8}, 5), utc({2026, 3, 9}, 4), "the day that began at 1:00"},
      {"America/Havana", utc({2026, 11, 1}, 3, 30), utc({2026, 11, 1}, 4), "before a fall at 1:00"},
      {"America/Havana", utc({2026, 11, 1}, 5, 30), utc({2026, 11, 2}, 5), "the hour lived twice"},
      {"America/Santiago", utc({2026, 4, 5}, 2, 30), utc({2026, 4, 5}, 4), "before a fall"},
      {"America/Santiago", utc({2026, 4, 5}, 3, 30), utc({2026, 4, 5}, 4), "23:30 again"},
      {"America/Santiago", utc({2026, 9, 6}, 3, 30), utc({2026, 9, 6}, 4), "before a spring"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{}, {}", each.zone, each.what));
    SetTimeZone(each.zone);
    host().clock().SetUnixMilliseconds(each.now * 1000);
    // For example, 22:30 before the spring in Havana is 3:30 UTC and the new date starts at 5:00
    // UTC, so 5400 seconds are left. The day that began at 1:00 has 23 hours, or 82800 seconds.
    EXPECT_EQ(SecondsUntilTomorrow(), static_cast<double>(each.tomorrow - each.now));
  }
}

TEST(RandomTest, ASeedGivesTheSameNumbersEverywhere) {
  // The published first outputs of SplitMix64 for seed 0 end in ...CDAF, ...65F4 and ...454F.
  Random random(0);
  // A range of 65536 numbers keeps the last four hexadecimal digits of each output.
  for (const int expected : {0xCDAF, 0x65F4, 0x454F}) EXPECT_EQ(random.Range(0, 0x10000), expected);
  // An empty range gives its lower bound.
  EXPECT_EQ(random.Range(3, 3), 3);
}

}  // namespace
}  // namespace recollect
