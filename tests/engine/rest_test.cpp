// A still screen sleeps: the engine asks for no frame before the next thing that is due, and each
// kind of wait still ends on time, in game time as well as in real time.
#include <glm/geometric.hpp>

#include "engine/animator.h"
#include "engine/scroll_view.h"
#include "support/harness.h"

namespace recollect {
namespace {

class RestTest : public EngineTest {
 public:
  RestTest() {
    owner = Stage().AddChild("Owner").Add<Component>();
    StepFrames(3);
  }

  /// Notes the game time and the real time at which it is called.
  std::function<void()> Mark() {
    return [this] { marks.push_back({GameTime(), RealTime()}); };
  }
  Routine MarkAfter(Wait wait) {
    co_await wait;
    Mark()();
  }

  struct Moment {
    float game = 0;
    float real = 0;
  };
  Ref<Component> owner;
  std::vector<Moment> marks;
};

TEST_F(RestTest, AStillScreenAsksForNoFrame) {
  EXPECT_EQ(Rest(3600), 0);
  EXPECT_TRUE(std::isinf(engine().NextDueAt()));
}

struct DueCase {
  const char* name;
  float seconds;
  std::function<void(RestTest&, Component&, std::function<void()>)> start;
  bool everyFrame = false;  ///< It moves something meanwhile.
};

TEST_F(RestTest, EachKindOfWaitWakesAStillScreenOnTime) {
  const std::vector<DueCase> cases{
      {"a routine in game time", 2.5f,
       [](RestTest& test, Component& each, auto) {
         each.StartRoutine(test.MarkAfter(Seconds(2.5f)));
       }},
      {"a routine in game time, longer than a frame may leap", 100,
       [](RestTest& test, Component& each, auto) {
         each.StartRoutine(test.MarkAfter(Seconds(100)));
       }},
      {"a routine in real time", 2.5f,
       [](RestTest& test, Component& each, auto) {
         each.StartRoutine(test.MarkAfter(RealSeconds(2.5f)));
       }},
      {"a delayed call", 2.5f,
       [](RestTest&, Component& each, auto mark) { each.CallLater(2.5f, mark); }},
      {"a tween that waits and then moves", 2.5f,
       [](RestTest&, Component& each, auto mark) {
         each.StartTween().Wait(2.5f).Call(mark).Move(each.node(), {10, 0}, 1);
       }},
      {"a looping tween", 2.5f,
       [](RestTest&, Component& each, auto mark) {
         each.StartTween().Wait(2.5f).Call(mark).Loop();
       }},
      {"a clip", 2.5f,
       [](RestTest&, Component& each, auto mark) {
         each.node().Add<Animator>().AddClip("Swing").At(2.5f, each, mark).Lasting(3);
         each.node().Get<Animator>()->Play("Swing");
       },
       true},
  };
  for (const DueCase& due : cases) {
    SCOPED_TRACE(due.name);
    marks.clear();
    Component& waiter = Stage().AddChild("Each").Add<Component>();
    const float gameStart = GameTime();
    const float realStart = RealTime();
    due.start(*this, waiter, Mark());
    const float waitSeconds = due.seconds - 0.1f;
    const int frames = Rest(waitSeconds);
    if (due.everyFrame) {
      EXPECT_NEAR(frames, waitSeconds * kFramesPerSecond, 2);
    } else {
      EXPECT_LE(frames, 2);  // The frames that started it.
    }
    EXPECT_TRUE(marks.empty());
    Rest(0.2);
    ASSERT_FALSE(marks.empty());
    // At most a frame late, in either clock: game time runs on while the screen sleeps.
    constexpr double kAFrame = 1.01 / kFramesPerSecond;
    EXPECT_NEAR(marks.front().game - gameStart, due.seconds, kAFrame);
    EXPECT_NEAR(marks.front().real - realStart, due.seconds, kAFrame);
    waiter.node().Destroy();
    StepFrames(2);
  }
}

/// Looks at the screen in every frame, and forgets to say that it has nothing due meanwhile.
class Watcher : public Component {
  void OnUpdate() override {}
};

TEST_F(RestTest, ARestNamesWhatWokeEachFrame) {
  using testing::EndsWith;
  using testing::StartsWith;
  Stage().AddChild("Lamp").Add<Watcher>();
  owner->CallLater(2.5f, [] {});
  StepFrames(2);
  std::vector<std::string> wokenFor;
  const auto note = [&](const Due& due, bool) {
    wokenFor.push_back(Describe(due));
    return true;
  };
  EXPECT_EQ(Rest(0.1, note), 6);
  EXPECT_THAT(wokenFor, testing::Each(testing::AllOf(StartsWith("the steps of "),
                                                     EndsWith("Lamp (Watcher)"))));

  FindNode("Lamp")->Destroy();
  wokenFor.clear();
  EXPECT_LE(Rest(3, note), 3);
  EXPECT_THAT(wokenFor, testing::Contains(testing::AllOf(StartsWith("a tween of "),
                                                         EndsWith("Owner (Component)"))));
}

/// Drifts to the right, and asks for a frame when it has drifted a pixel's worth.
class Drifter : public Component {
 public:
  static constexpr float kUnitsPerSecond = 30;
  static constexpr double kSecondsPerPixel = 0.1;

  /// Called once, in the next step.
  std::function<void()> alsoDo;

 private:
  void OnUpdate() override {
    node().SetPosition(node().position() + Vec2{kUnitsPerSecond * DeltaTime(), 0});
    if (alsoDo) std::exchange(alsoDo, {})();
  }
  double SecondsUntilNextStep() const override { return kSecondsPerPixel; }
  bool MovesByThePixel() const override { return true; }
};

TEST_F(RestTest, ASlowMotionWakesTheScreenForItsNextPixelAndKeepsItsSpeed) {
  Node& cloud = Stage().AddChild("Cloud");
  cloud.Add<Drifter>();
  StepFrames(2);
  const auto drifted = [&, from = cloud.position().x, start = GameTime()] {
    return cloud.position().x - from - Drifter::kUnitsPerSecond * (GameTime() - start);
  };
  EXPECT_NEAR(Rest(3), 3 / Drifter::kSecondsPerPixel, 2);
  EXPECT_NEAR(drifted(), 0, 1e-3);
  // Stepped in every frame, as the driver is, it moves in each of them, and none of those frames
  // counts as one that changed the screen before it was due.
  StepFrames(6);
  EXPECT_NEAR(drifted(), 0, 1e-3);
  // What else changes still has the next frame at once.
  owner->StartTween().Move(owner->node(), {10, 0}, 1);
  EXPECT_NEAR(Rest(0.5), 0.5 * kFramesPerSecond, 2);
}

TEST_F(RestTest, AChangeMadeFromInsideAMotionsStepStillGetsItsNextFrame) {
  Node& cloud = Stage().AddChild("Cloud");
  Drifter& drifter = cloud.Add<Drifter>();
  Node& sign = Stage().AddChild("Sign");
  Node& shadow = cloud.AddChild("Shadow");
  StepFrames(2);
  // What the motion moves is its own; anything else that its step changes is not.
  const std::function<void()> changes[] = {
      [&] {
        sign.SetPosition({5, 0});
      },
      [&] { sign.SetOpacity(0.5f); },
      [&] { shadow.SetActive(false); },
  };
  for (const auto& change : changes) {
    std::vector<Due::Kind> wokenFor;
    drifter.alsoDo = change;
    Rest(0.5, [&](const Due& due, bool) {
      wokenFor.push_back(due.kind);
      return wokenFor.size() < 2;
    });
    EXPECT_THAT(wokenFor, testing::ElementsAre(Due::Kind::Motion, Due::Kind::Settling));
  }
  // Its own moves wait for its next pixel.
  std::vector<Due::Kind> wokenFor;
  Rest(0.5, [&](const Due& due, bool) {
    wokenFor.push_back(due.kind);
    return true;
  });
  EXPECT_THAT(wokenFor, testing::Each(Due::Kind::Motion));
}

TEST_F(RestTest, AMotionIsMeasuredByTheCornerThatMovesFarthest) {
  // 40 by 30 units: 25 from its middle to a corner, 50 from one corner to the other.
  Node& box = Stage().AddChild("Box").Centre({40, 30});
  const float pixelsPerUnit = glm::length(box.parent()->ToPixels().xAxis);
  const Box still = box.box();
  const auto changed = [&](auto change) {
    Box moved = still;
    change(moved);
    return moved;
  };
  const struct {
    const char* name;
    Box to;
    float units;
  } cases[] = {
      {"moved", changed([](Box& b) {
         b.position += Vec2{3, 4};
       }),
       5},
      {"swollen", changed([](Box& b) {
         b.scale = {1.2f, 1.2f};
       }),
       5},
      {"swollen from a corner", changed([](Box& b) {
         b.scale = {1.2f, 1.2f};
         b.origin = anchor::kBottomLeft;
       }),
       10},
      {"turned a quarter", changed([](Box& b) { b.rotation = 90; }), 25 * std::sqrt(2.0f)},
      {"widened", changed([](Box& b) { b.SetLength(0, 50); }), 5},
  };
  for (const auto& [name, to, units] : cases) {
    EXPECT_NEAR(PixelsBetween(box, still, to), units * pixelsPerUnit, 1e-3f) << name;
  }
}

TEST_F(RestTest, AClipThatOnlyMovesAsksForAFrameAPixelAtATime) {
  Node& box = Stage().AddChild("Box").Centre({10, 10});
  Animator& animator = box.Add<Animator>();
  animator.AddClip("Slide").Curve("", Property::OffsetX, {{0, 0}, {2, 20}});
  animator.AddClip("Fade").Curve("", Property::Opacity, {{0, 0}, {2, 1}});
  StepFrames(2);
  const float pixels = 20 * glm::length(box.parent()->ToPixels().xAxis);
  ASSERT_LT(pixels, 60);  // Fewer pixels than frames, or this shows nothing.
  animator.Play("Slide");
  float last = box.PixelRect().x;
  float longestStep = 0;
  const int frames = Rest(2.5, [&](const Due&, bool) {
    longestStep = std::max(longestStep, std::abs(box.PixelRect().x - last));
    last = box.PixelRect().x;
    return true;
  });
  EXPECT_LE(frames, pixels + 4);
  EXPECT_LT(longestStep, 1.5f);
  EXPECT_FLOAT_EQ(box.box().offset.x, 20);
  // A fade is not measured in pixels: it has every frame.
  animator.Play("Fade");
  EXPECT_NEAR(Rest(1), kFramesPerSecond, 2);
}

TEST_F(RestTest, APauseStopsTheWaitsAndInputWakesAtOnce) {
  owner->StartRoutine(MarkAfter(Seconds(2)));
  Pause();
  EXPECT_LE(Rest(600), 1);
  EXPECT_TRUE(marks.empty());
  Resume();
  EXPECT_LE(Rest(1.9), 2);
  EXPECT_TRUE(marks.empty());
  Rest(0.2);
  EXPECT_EQ(marks.size(), 1u);
}

TEST_F(RestTest, AComponentThatNeedsEveryFrameKeepsTheScreenAwakeUntilItRests) {
  Node& view = Stage().AddChild("View").Centre({200, 300});
  view.Add<ScrollView>(view.AddChild("Content").DockTop(900));
  StepFrames(2);
  EXPECT_EQ(Rest(10), 0);

  Drag(CentreOf("View"), CentreOf("View") - Vec2{0, 150});
  const int gliding = Rest(10);
  EXPECT_GT(gliding, 2);
  EXPECT_LT(gliding, 10 * kFramesPerSecond);
  EXPECT_EQ(Rest(10), 0);
}

}  // namespace
}  // namespace recollect
