/*
 * Runs the full-screen overlays for a completed day, a reached goal and a lost streak, which share
 * one behaviour and differ in picture, texts, sound and particles. ShowMenu and HideMenu start a
 * fade, and FinishShowing and FinishHiding complete it and raise Shown or Hidden, on which other
 * screens build. One flag covers both directions: a call that comes during a fade is dropped, not
 * queued.
 */
#include "daily/overlays.h"

#include <utility>

#include "daily/goal_texts.h"
#include "daily/mountains.h"
#include "engine/canvas.h"
#include "foundation/audio_manager.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

/// `subject` names the overlay's sound and begins the codes of its texts.
DailyOverlay& AddOverlay(Node& parent, std::string name, const std::string& subject, Color halo) {
  // The caller must still set `_particles`, since showing and hiding both use it.
  auto& overlay = parent.AddChild(std::move(name)).Add<DailyOverlay>();
  // Only this child is hidden, not the overlay's own node, which carries the component.
  Node& screen = overlay.node().AddChild("Screen").Hide();
  screen.Add<Canvas>(order::kOverlay + 1);
  AddBlockingBackground(screen);
  Node& content = screen.AddChild("Content");
  overlay._canvasObject = screen;
  overlay._content = content;
  overlay._soundClip = AudioClip("daily/" + subject);

  AddShape(content, "Picture", halo, kRound).node().Place(anchor::kTop, {0, -84}, {260, 260});
  // The picture ends at 84 + 260 = 344, the title takes 366 to 446, and the message begins at 454.
  AddLabel(content, "Title", "daily_" + subject + "_title", type::kFigure.Sized(30))
      .node()
      .DockTop(80, {kMargin, kMargin, 366});
  AddDailyText(content, "Message", "daily_" + subject + "_message",
               type::kHeading.Colored(palette::kQuiet).Aligned(anchor::kTop))
      .node()
      .DockTop(100, {28, 28, 454});
  AddTextButton(content, "HideMenu", "daily_" + subject + "_button", ButtonLook::Action)
      .WithClick()
      .OnTap(overlay, &DailyOverlay::HideMenu)
      .node()
      .DockBottom(kButtonHeight, {kMargin, kMargin, 0, 40});
  return overlay;
}

// Relies on the name that AddOverlay gives the picture.
Node& PictureOf(const DailyOverlay& overlay) { return *overlay._content->Find("Picture"); }

Node& AddMascot(Node& picture, const std::string& mood, float size) {
  return AddImage(picture, "Quillo", Sprite("daily/mascot_" + mood)).node().Centre({size, size});
}

Particles& AddConfettiOver(Node& picture) {
  Particles& confetti = AddConfetti(picture);
  confetti.node().Centre({160, 20}, {0, 20});
  return confetti;
}

}  // namespace

void DailyOverlay::OnCreate() {
  HandleBackKey(BackLayer::Overlay, [this] {
    // The key counts as handled even during a fade, when HideMenu does nothing, so it does not
    // reach what lies beneath.
    if (!IsShowing()) return false;
    HideMenu();
    return true;
  });
}

// True from the moment ShowMenu is called, through the delay and the fade, until FinishHiding.
bool DailyOverlay::IsShowing() const { return _canvasObject->active(); }

void DailyOverlay::ShowMenu() {
  if (std::exchange(_isAnimating, true)) return;
  // Active at once but transparent, so the blocking background is in place before anything can be
  // seen.
  _canvasObject->Show().SetOpacity(0);
  // The button takes no tap until FinishShowing allows it again.
  _content->SetTakesPointer(false);
  StartTween().Wait(_showDelay).Fade(*_canvasObject, 1, _showDuration).Call([this] {
    FinishShowing();
  });
}

void DailyOverlay::FinishShowing() {
  // Cleared before Shown is raised; a subscriber that hid the overlay at once would otherwise be
  // ignored.
  _isAnimating = false;
  _content->SetTakesPointer(true);
  _particles->Play();
  AudioManager::Instance->PlaySound(_soundClip, 1, 1);
  Shown.Raise();
}

void DailyOverlay::HideMenu() {
  if (std::exchange(_isAnimating, true)) return;
  StartTween().Fade(*_canvasObject, 0, _hideDuration).Call([this] { FinishHiding(); });
}

void DailyOverlay::FinishHiding() {
  _isAnimating = false;
  _canvasObject->Hide();
  _particles->Stop();
  // Raised last, when IsShowing is already false and the flag is clear, so a subscriber finds the
  // overlay fully closed.
  Hidden.Raise();
}

DailyDayCompletedMenu& AddDayCompletedMenu(Node& parent) {
  DailyOverlay& overlay =
      AddOverlay(parent, "DailyDayCompletedMenu", "day_completed", palette::kRightSoft);
  Node& picture = PictureOf(overlay);
  AddMascot(picture, "cheering", 200);
  Node& medal = AddShape(picture, "Streak", palette::kRight, kRound).node();
  medal.Place(anchor::kBottomRight, {-4, 6}, {72, 72});
  // Shows the streak's full count, without the limit that StreakDayToShow sets.
  AddText(medal, "Days", type::kFigure.Sized(36).Colored(palette::kWhite))
      .node()
      .Add<DailyCurrentStreakDayText>();
  overlay._particles = AddConfettiOver(picture);
  return overlay;
}

DailyCompletedMenu& AddGoalReachedMenu(Node& parent) {
  DailyOverlay& overlay = AddOverlay(parent, "DailyCompletedMenu", "goal_reached", kSkyColor);
  Node& picture = PictureOf(overlay);
  AddImage(picture, "Summit", Sprite("daily/summit_top"));
  AddMascot(picture, "cheering", 150).SetPosition({-14, 30});
  overlay._particles = AddConfettiOver(picture);
  return overlay;
}

DailyFailedMenu& AddStreakLostMenu(Node& parent) {
  DailyOverlay& overlay = AddOverlay(parent, "DailyFailedMenu", "streak_lost", Rgb(0xD9DEF2));
  Node& picture = PictureOf(overlay);
  AddMascot(picture, "sad", 170).SetPosition({0, -30});
  Node& rain = picture.AddChild("Rain").Centre({80, 2}, {0, 74});
  // A drop falls 40 * 0.7 = 28 units before it ends, and at 12 a second about 8 are in the air at
  // once.
  overlay._particles = rain.Add<Particles>(Emitter{.burst = 3,
                                                   .perSecond = 12,
                                                   .lifetime = 0.7f,
                                                   .speed = 40,
                                                   .direction = -90,
                                                   .spread = 10,
                                                   .size = {5, 5},
                                                   .colors = {Rgb(0x4DB8F5)}});
  // Spans 67 to 113 in height and is added after the rain, so it covers the line at 74 where the
  // drops begin.
  AddImage(picture, "Cloud", Sprite("daily/cloud")).node().Centre({110, 46}, {0, 90});
  return overlay;
}

}  // namespace recollect
