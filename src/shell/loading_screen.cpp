/*
 * Covers a change of scene and shows its progress. Opening resets the display, starts a delay and
 * raises `OnOpen`; when the delay ends, the chosen loader method receives the scene's name. From
 * then on the loader's progress signal drives the bar and the text, until closing raises
 * `OnClose`. The app's own screen sets the delay to the length of its fade-in, 0.14 s, so that the
 * load starts behind a full cover.
 */
#include "shell/loading_screen.h"

#include <fmt/format.h>

#include <utility>

#include "engine/canvas.h"
#include "engine/pointer_target.h"
#include "engine/text_scan.h"
#include "foundation/localization.h"
#include "shell/scene_loader.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr float kFadeInSeconds = 0.14f;
constexpr float kFadeOutSeconds = 0.2f;

/// As a cover, it takes every touch until it has faded out; the back key only while it is open.
void FadeWithLoads(LoadingScreen& screen) {
  Node& cover = screen.node();
  // Both listeners need the same tween and flag after this function has returned, so they share
  // ownership of them.
  const auto fade = std::make_shared<Tween>();
  const auto open = std::make_shared<bool>(false);
  screen.OnOpen.Subscribe(screen, [&screen, &cover, fade, open] {
    // An earlier fade-out must stop here, or its last step would hide the cover that has just been
    // opened again.
    fade->Stop();
    *open = true;
    *fade = screen.StartTween().Fade(cover.Show(), 1, kFadeInSeconds);
  });
  screen.OnClose.Subscribe(screen, [&screen, &cover, fade, open] {
    fade->Stop();
    *open = false;
    *fade = screen.StartTween().Fade(cover, 0, kFadeOutSeconds).Call([&cover] { cover.Hide(); });
  });
  screen.HandleBackKey(BackLayer::System, [open] { return *open; });
  screen.startLoadingDelay = kFadeInSeconds;
}

}  // namespace

void LoadingScreen::OnEnable() {
  if (!SceneLoader::Instance) return;
  SceneLoader::Instance->OnSceneLoadProgress.Subscribe(*this, &LoadingScreen::ShowProgress);
}

void LoadingScreen::OnDisable() {
  if (SceneLoader::Instance) SceneLoader::Instance->OnSceneLoadProgress.Unsubscribe(*this);
}

void LoadingScreen::LoadScene(const std::string& sceneName) {
  Open(sceneName, &SceneLoader::LoadScene);
}

void LoadingScreen::LoadSceneAfterInterstitial(const std::string& sceneName) {
  Open(sceneName, &SceneLoader::LoadSceneAfterInterstitial);
}

void LoadingScreen::Open(const std::string& sceneName, LoaderFn loaderFn) {
  _sceneName = sceneName;
  ShowProgress(0);
  // The name is emptied as it is handed over, so `awaitedScene` reports a scene only during the
  // delay.
  delay_ = CallLater(startLoadingDelay, [this, loaderFn] {
    ((*SceneLoader::Instance).*loaderFn)(std::exchange(_sceneName, ""));
  });
  OnOpen.Raise();
}

// `OnClose` is not raised, so the cover stays up, ready for another `Open`.
void LoadingScreen::Cancel() {
  delay_.Stop();
  _sceneName.clear();
}

void LoadingScreen::ShowProgress(float progress) {
  if (progressImage) progressImage->SetFillAmount(progress);
  if (!progressText) return;
  // The format is fetched at each update, so it follows a change of language; it overwrites any
  // format set by hand.
  if (!progressTextFormatKey.empty()) {
    progressTextFormat = Localization::Instance->GetText(progressTextFormatKey);
  }
  const float percent = PROGRESS_TEXT_MUL * progress;
  // A progress of 0.456 turns "{0:0}" into "46" and "{0}" into "45.6".
  const std::string text = ReplaceAll(progressTextFormat, "{0:0}", fmt::format("{:.0f}", percent));
  progressText->Set(ReplaceAll(text, "{0}", fmt::format("{:g}", percent)));
}

LoadingScreen& AddLoadingScreen(Node& loader) {
  // Starting hidden and fully transparent lets the first opening fade in from nothing.
  Node& cover = loader.AddChild("LoadingScreen").SetOpacity(0).Hide();
  cover.Add<Canvas>(order::kLoadingScreen);
  // It shuts out the screen from the moment it is asked for, and while it fades out.
  cover.Add<PointerTarget>(Catch::Whole);
  auto& screen = cover.Add<LoadingScreen>();
  FadeWithLoads(screen);

  AddBackground(cover);
  AddImage(cover, "Logo", Sprite("brand/logo")).node().Centre({88, 88}, {0, 44});
  Node& track = AddShape(cover, "Track", palette::kMainSoft, kRound).node();
  screen.progressImage = AddShape(track.Centre({132, 8}, {0, -24}), "Fill", palette::kMain, kRound);
  screen.progressText = AddText(cover, "Progress", type::kCaption);
  screen.progressText->node().Centre({240, 24}, {0, -50});
  screen.progressTextFormatKey = "loading_progress";
  return screen;
}

}  // namespace recollect
