// Nodes, components, references, signals and scenes: the order of things, and that nothing dangles.
#include "engine/button.h"
#include "support/harness.h"

namespace recollect {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

// Checks what components, signals and references hear, and when, as nodes are shown, hidden and
// destroyed and scenes change. A Witness writes each call it gets, with the name of its node, to
// the lines in Notebook, and the tests take those lines after each step. The scenes "First" and
// "Second" are built from Witness nodes by the functions that Assemble registers. The last two
// tests use signals and references alone, without an engine.
class Witness : public Component {
 public:
  explicit Witness(Lines& lines) : lines_(lines) {}

 private:
  void Note(const std::string& what) { lines_.push_back(node().name() + " " + what); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnQuit() override { Note("quit"); }

  Lines& lines_;
};

/// A base of the fixture, so that the lines outlive the engine that writes to them.
struct Notebook {
  Lines lines;
  Lines TakeLines() { return std::exchange(lines, {}); }
};

class TreeTest : public Notebook, public EngineTest {
 protected:
  void Assemble() override {
    engine().scenes().Add("First", [this](Node& root) {
      // The node "b" is hidden before it gets its component, so it is created but neither enabled
      // nor started until it is shown.
      root.AddChild("a").Add<Witness>(lines).node().AddChild("b").Hide().Add<Witness>(lines);
    });
    engine().scenes().Add("Second", [this](Node& root) { root.AddChild("c").Add<Witness>(lines); });
  }
};

TEST_F(TreeTest, ComponentsHearTheirLifeInOrder) {
  Launch();
  EXPECT_THAT(TakeLines(), ElementsAre("a create", "a enable", "b create", "a resume", "a start"));

  FindNode("b")->Show();
  StepFrames(2);
  EXPECT_THAT(TakeLines(), ElementsAre("b enable", "b start"));

  FindNode("b")->Hide();
  // The hidden "b" hears nothing of the pause. The visible "a" loses the focus before it pauses,
  // and gets it back after it resumes.
  Pause();
  Resume();
  EXPECT_THAT(TakeLines(), ElementsAre("b disable", "a blur", "a pause", "a resume", "a focus"));

  // Load only asks for the change: nothing is written until frames run. Then the old scene goes
  // before the new one is made, and "b", disabled already, is destroyed without a second
  // "disable".
  TheScenes().Load("Second");
  EXPECT_THAT(TakeLines(), ElementsAre());
  StepFrames(2);
  Quit();
  EXPECT_THAT(TakeLines(), ElementsAre("a disable", "a destroy", "b destroy", "c create",
                                       "c enable", "c start", "c quit"));
}

TEST_F(TreeTest, OnlyKeptNodesOutliveAScene) {
  const Ref<Node> kept = Stage().AddChild("kept");
  const Ref<Node> dropped = Stage().AddChild("dropped");
  kept->KeepAcrossScenes();

  const auto load = TheScenes().LoadAsync("Second");
  StepFrames();
  // After one frame the load is under way, and the nodes of the old scene are still there.
  EXPECT_TRUE(dropped && !load->isDone && load->progress > 0 && load->progress < 1);
  StepUntil([&] { return load->isDone; });
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);

  // The error is announced before the load that causes it. A failed load returns false and leaves
  // the current scene in place.
  ExpectError("Nowhere");
  EXPECT_FALSE(TheScenes().Load("Nowhere"));
  StepFrames();
  EXPECT_EQ(SceneName(), "Second");
}

TEST_F(TreeTest, AHandlerMayDestroyItsOwnButtonAndLoadAScene) {
  auto& button = Stage().AddChild("Door").Add<Button>();
  const Ref<Button> ref = button;
  // The handler goes on using its captures after destroying its own button, so the callback must
  // stay alive until it returns. The second handler has the same owner and must be passed over.
  button.OnTap(button, [&] {
    button.node().Destroy();
    EXPECT_FALSE(ref);
    EXPECT_EQ(Stage().Find("Door"), nullptr);
    TheScenes().Load("Second");
  });
  button.OnTap(button, [] { ADD_FAILURE() << "called after its owner was destroyed"; });
  Tap("Door");
  EXPECT_EQ(SceneName(), "Second");
}

TEST(SignalTest, CallsASnapshotInOrderAndForgetsOwnersThatAreGone) {
  Signal<int> signal;
  Referable first;
  Referable second;
  Lines calls;
  const auto note = [&](const char* who) {
    return [&calls, who](int value) { calls.push_back(who + std::to_string(value)); };
  };
  {
    // This owner is gone before the first Raise, so its subscription must lapse without a call.
    const Referable gone;
    signal.Subscribe(gone, note("gone"));
  }
  // Raise works through the subscriptions as they stood when it began. So "a" and "b" still hear 1
  // although this handler unsubscribes their owner first, and "late" hears nothing before 2.
  signal.Subscribe(first, [&](int) {
    signal.Unsubscribe(first);
    signal.Unsubscribe(second);
    signal.Subscribe(first, note("late"));
  });
  signal.Subscribe(second, note("a"));
  signal.Subscribe(second, note("b"));

  signal.Raise(1);
  signal.Raise(2);
  EXPECT_THAT(calls, ElementsAre("a1", "b1", "a2", "late2"));
}

TEST(RefTest, ACallbackEndsWithItsOwner) {
  int calls = 0;
  std::function<void(int)> callback;
  {
    const Referable owner;
    // The wrapped callback outlives its owner and can still be called, but then does nothing: the
    // count stays at 1 and the 10 is not added.
    callback = owner.WhileAlive([&](int amount) { calls += amount; });
    callback(1);
  }
  callback(10);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace recollect
