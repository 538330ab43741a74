/*
 * Builds the two opening scenes and leads from one to the next and on to the menu. An animation
 * clip times the splash and calls GoToScene at its end, while a routine times the intro around the
 * consent form. The intro uses AdsManager and SceneLoader but does not make them, so it has to
 * follow a scene that has called AddManagers.
 */
#include "app/start_scenes.h"

#include "ads/ads_manager.h"
#include "app/managers.h"
#include "engine/animator.h"
#include "engine/runtime.h"
#include "foundation/audio_manager.h"
#include "shell/animation_functions.h"
#include "shell/scene_loader.h"
#include "shell/text_variants.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr float kSplashSeconds = 1.2f;
constexpr float kConsentTestSeconds = 1;

/// The same in both scenes, so that the change from one to the other is not seen.
void AddBrand(Node& root) {
  AddBackground(root, palette::kMain);
  AddImage(root, "Logo", Sprite("brand/logo")).node().Centre({140, 140}, {0, 90});
  AddText(root, "Name", type::kFigure.Colored(palette::kWhite), "Recollect")
      .node()
      .Centre({280, 60}, {0, -18});
}

}  // namespace

// Needs audioSource to be set, which BuildSplashScene does after it adds this component.
void SplashAnimFunctions::OnCreate() { audioSource->SetMute(!AudioManager::IsAudioEnabled()); }

// Loads by index, so the order of registration in AddAppScenes decides which scene this is.
void SplashAnimFunctions::GoToScene() { TheScenes().Load(sceneIndexToGo); }

Routine Intro::Run() {
  // The pause gives the ads time to start before the form is asked for.
  co_await RealSeconds(timeDelaySeconds);
  AdsManager::Instance->ShowConsentFormToInitialize();
  // With the defaults, the wait ends after 10 seconds at the latest, so the menu is asked for no
  // later than about 12 seconds into the scene. It loads whether the form was completed, failed or
  // timed out.
  co_await AdsManager::Instance->WaitConsentFormCompleteOrFail(kConsentTestSeconds, timeOutSeconds);
  SceneLoader::Instance->LoadScene(sceneToGo, SceneLoader::kDefaultScreen);
}

void BuildSplashScene(Node& root) {
  AddManagers(root);
  AddBrand(root);
  auto& splash = root.Add<SplashAnimFunctions>();
  splash.audioSource = root.Add<AudioSource>();
  auto& jingle = root.Add<AnimationFunctions>();
  jingle.sound = AudioClip("ui/splash");
  // Keys hold a time in seconds, a value and sometimes an easing. The logo swings from -24 past 0
  // to 8 and rests at 0.7, when the name settles too, so the finished picture stands for 0.5
  // seconds before the change at 1.2.
  root.Add<Animator>()
      .AddDefaultClip("Splash")
      .Curve("Logo", Property::Scale, {{0, 0.3f}, {0.5f, 1, Ease::OutBack}})
      .Curve("Logo", Property::Rotation, {{0, -24}, {0.4f, 8}, {0.7f, 0}})
      .Curve("Name", Property::Opacity, {{0.25f, 0}, {0.6f, 1}})
      .Curve("Name", Property::OffsetY, {{0.25f, -16}, {0.7f, 0, Ease::OutCubic}})
      .At(0.05f, jingle, &AnimationFunctions::PlaySoundAlways)
      .At(kSplashSeconds, splash, &SplashAnimFunctions::GoToScene);
}

void BuildIntroScene(Node& root) {
  AddBrand(root);
  Node& motto = AddText(root, "Motto", type::kHeading.Colored(palette::kWhite)).node();
  motto.Centre({250, 60}, {0, -80}).Add<SetTextColorChange>("intro_motto", palette::kAction);
  Node& spinner = AddIcon(root, "spinner", palette::kWhite, 0).node().SetName("Spinner");
  spinner.Place(anchor::kBottom, {0, 72}, {36, 36}).Add<LoadingRotate>();
  // Only the motto and the spinner fade in. The logo and name stay still, because they carry on
  // from the splash's last picture.
  root.Add<Animator>()
      .AddDefaultClip("Intro")
      .Curve("Motto", Property::Opacity, {{0, 0}, {0.35f, 1}})
      .Curve("Spinner", Property::Opacity, {{0.2f, 0}, {0.6f, 0.8f}});
  root.Add<Intro>();
}

}  // namespace recollect
