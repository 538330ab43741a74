/*
 * Checks how the scene loader takes the app from one scene to another, with or without a loading
 * screen and an ad. The stub scenes and the loader's events all write into one list, so a test can
 * compare the exact order of what happened. The loader lives on a node kept across scenes and is
 * reached through its Instance, which is why it can outlast the scenes it replaces.
 */
#include "shell/scene_loader.h"

#include "foundation/localization.h"
#include "shell/button_load_scene.h"
#include "shell/data_saver.h"
#include "support/scripted_ads.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SceneLoaderTest : public EngineTest {
 protected:
  void Assemble() override {
    engine().scenes().Add("Hall", [this](Node& root) {
      Node& managers = root.AddChild("Managers");
      managers.Add<Localization>();
      auto& made = managers.Add<SceneLoader>();
      // One loading screen is made, so 0 is the only valid index.
      made.loadingScreens = {AddLoadingScreen(managers)};
      managers.Add<DataSaver>();
      // Without this the loader would go with the hall at the first change of scene.
      managers.KeepAcrossScenes();
      Listen(made);
    });
    for (const char* name : {scene::kLoading, "Attic", "Cellar"}) {
      engine().scenes().Add(name,
                            [this, name](Node&) { heard.push_back(std::string("built ") + name); });
    }
  }

  void SetUp() override {
    // Every test starts in the attic, with the way there wiped from the records.
    Launch();
    loader().LoadScene("Attic");
    Step(1);
    heard.clear();
    progress.clear();
  }

  void Listen(SceneLoader& made) {
    made.OnLoadingScreenOpen.Subscribe(made, [this] { heard.emplace_back("open"); });
    made.OnLoadingScreenClose.Subscribe(made, [this] { heard.emplace_back("close"); });
    made.OnSceneLoadProgress.Subscribe(made, [this](float value) { progress.push_back(value); });
    made.OnSceneChange.Subscribe(made, [this](const std::string& from, const std::string& to) {
      heard.push_back(from + ">" + to);
    });
  }

  static SceneLoader& loader() { return *SceneLoader::Instance; }

  // The door belongs to the current scene and goes with it. The frames after the fields are set
  // let the component start with its button and target in place.
  ButtonLoadScene& AddDoor(const std::string& sceneName) {
    PushButton& button = AddSlabButton(Stage(), "Door", palette::kMain);
    auto& door = button.node().Add<ButtonLoadScene>();
    door.button = button;
    door.sceneName = sceneName;
    StepFrames();
    return door;
  }

  std::vector<std::string> heard;
  std::vector<float> progress;
};

TEST_F(SceneLoaderTest, AScreenCoversTheWayThroughTheEmptySceneAndTakesAllInput) {
  ButtonLoadScene& door = AddDoor("Cellar");
  door.selectLoadingScreen = 0;
  bool backHeard = false;
  // The handler would set the flag if the back key got through to the scene's layer.
  door.HandleBackKey(BackLayer::Scene, [&] { return backHeard = true; });

  Tap("Door");
  // Right after the tap only the screen has opened: the change is announced later, before the
  // empty scene is built.
  EXPECT_THAT(heard, ElementsAre("open"));
  EXPECT_FALSE(CanTap("Door"));
  Back();
  EXPECT_FALSE(backHeard);

  WaitForScene("Cellar");
  EXPECT_EQ(TextOf("LoadingScreen/Progress"), "Loading… 90%");
  EXPECT_THAT(heard,
              ElementsAre("open", "Attic>Cellar", "built LoadingScene", "built Cellar", "close"));
  // The progress ends at 0.9, with 0.45 as its half, and so the text above stays at 90%.
  EXPECT_THAT(progress, ElementsAre(0, 0.45f, 0.9f));
  // The close is heard before the screen has gone from sight, so it gets another second.
  Step(1);
  EXPECT_FALSE(Sees("LoadingScreen"));
}

TEST_F(SceneLoaderTest, ARefusedRequestOpensNoScreen) {
  ExpectError("Tower");
  ExpectError("no loading screen 1");
  // Three refusals in turn: the scene already shown, a scene that does not exist, and a loading
  // screen beyond the only one, 0. Each names a screen, and none may open it.
  loader().LoadScene("Attic", 0);
  loader().LoadScene("Tower", 0);
  loader().LoadScene("Cellar", 1);
  Step(1);
  EXPECT_TRUE(Logged(LogLevel::Warning, "Loading scene that is currently loaded: Attic"));
  EXPECT_THAT(heard, ElementsAre());
  EXPECT_EQ(SceneName(), "Attic");
}

TEST_F(SceneLoaderTest, NothingElseIsAcceptedAtAnyMomentOfALoad) {
  loader().LoadScene("Cellar", 0);
  StepUntil([this] {
    // The requests stop on arrival, since from then on a load of the hall would be accepted.
    if (SceneName() == "Cellar") return true;
    loader().LoadScene("Cellar");
    loader().LoadScene("Hall", 0);
    return false;
  });
  Step(1);
  EXPECT_TRUE(Logged(LogLevel::Warning, "Loading scene that is currently being loaded: Cellar"));
  EXPECT_THAT(heard,
              ElementsAre("open", "Attic>Cellar", "built LoadingScene", "built Cellar", "close"));
}

TEST_F(SceneLoaderTest, ADirectLoadWinsAtAnyMomentOfALoad) {
  // Each round cuts in one frame later than the last, from 0 to 17, to meet the load in its
  // different phases. It ends in the attic with nothing loading, so the next round can ask for the
  // cellar again.
  for (int frames = 0; frames < 18; ++frames) {
    SCOPED_TRACE(frames);
    loader().LoadScene("Cellar", 0);
    StepFrames(frames);
    TheScenes().Load("Attic");
    Step(1);
    EXPECT_EQ(SceneName(), "Attic");
    EXPECT_FALSE(Sees("LoadingScreen"));
    EXPECT_FALSE(loader().IsLoading());
  }
  // The matcher compares whole entries, so Attic>Cellar would not satisfy it.
  EXPECT_THAT(heard, Contains(">Cellar"));
}

TEST_F(SceneLoaderTest, AnInterstitialHoldsTheLoadUntilItClosesOrFails) {
  ScriptedNetwork& network = StartScriptedAds(*this);
  // The first round ends in the cellar, so the second has to lead back to the attic; a load of the
  // current scene would be refused.
  for (const auto& [ending, target] :
       {std::pair{AdEvent::FailedToShow, "Cellar"}, std::pair{AdEvent::Closed, "Attic"}}) {
    network.Report(AdFormat::INTERSTITIAL, AdEvent::Loaded);
    ButtonLoadScene& door = AddDoor(target);
    door.showInterstitial = true;
    door.selectLoadingScreen = 0;
    Tap("Door");
    Step(1);
    EXPECT_THAT(network.TakeCalls(), Contains("Show INTERSTITIAL"));
    // A whole second has passed, and the load still waits for the ad's ending.
    EXPECT_NE(SceneName(), target);

    network.Report(AdFormat::INTERSTITIAL, ending);
    WaitForScene(target, 1);
    Step(1);
  }
  // Too soon for another ad.
  loader().LoadSceneAfterInterstitial("Cellar");
  // No event is reported this time, so the load must go ahead without waiting for an ad.
  WaitForScene("Cellar", 1);
}

TEST_F(SceneLoaderTest, AnAdThatClosesAfterADirectLoadStartsNothing) {
  ScriptedNetwork& network = StartScriptedAds(*this);
  loader().LoadSceneAfterInterstitial("Cellar");
  TheScenes().Load("Attic");
  StepFrames();
  // The ad's end would normally start the waiting load of the cellar, but the direct load has
  // cancelled it.
  network.Report(AdFormat::INTERSTITIAL, AdEvent::Closed);
  Step(1);
  // A direct load goes round the loader, so no opening or change is heard, only the scene being
  // built.
  EXPECT_THAT(heard, ElementsAre("built Attic"));
}

TEST_F(SceneLoaderTest, LeavingTheAppSavesWhatListenersWriteAndReturningDoesNot) {
  int calls = 0;
  DataSaver::OnSaveStore.Subscribe(loader(), [&calls] { Prefs().SetInt("calls", ++calls); });
  Pause();
  Resume();
  loader().LoadScene("Cellar");
  // Pausing makes the first call and the load of the cellar the second; resuming adds none.
  EXPECT_EQ(calls, 2);
  Restart();
  // Only the pause wrote the preferences out. The 2 from the scene change was still in memory and
  // is lost with the restart.
  EXPECT_EQ(Prefs().GetInt("calls"), 1);
}

}  // namespace
}  // namespace recollect
