/*
 * Drives the app one frame at a time. RunFrame advances game time, answers posted work and events,
 * steps the game, lays the stage out, draws if anything changed, and only then lets scenes switch,
 * reports a quit and frees destroyed nodes. The stage's version counter links these steps:
 * comparing it with drawnVersion_ tells whether there is something new to show. Afterwards
 * NextDueAt says when the next frame is wanted, and the wait it grants is kept in restSeconds_,
 * which AdvanceTime spends once.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/audio_device.h"
#include "platform/clock.h"

namespace recollect {
namespace {

constexpr double kLongestFrameSeconds = 1.0 / 3;

Engine* current = nullptr;

}  // namespace

Engine::Engine(Host& host) : host_(host), random_(host.RandomSeed()) {
  if (current) Fatal("Only one engine can run at a time");
  current = this;
  lastRealTime_ = host_.clock().RealSeconds();
  stage_.FitTo(host_.display().PixelSize());
}

// current is cleared last because component code such as Graphic::MarkChanged goes through
// Current(), which calls Fatal when no engine is set.
Engine::~Engine() {
  stage_.DestroyAllRoots();
  routines_ = {};
  tweens_ = {};
  stage_.FreeDestroyedNodes();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) Fatal("No engine is running");
  return *current;
}

void Engine::Launch() {
  scenes_.Load(0);
  scenes_.EndFrame(stage_);
}

void Engine::RunFrame() {
  if (hasQuit_) return;
  // Starts from the version at the last frame's drawing step, not the present one, so that changes
  // made between frames count too.
  const std::uint64_t versionBefore = drawnVersion_;
  const std::uint64_t motionsBefore = stage_.changesByMotions();
  AdvanceTime();
  stage_.FitTo(host_.display().PixelSize());
  if (frame_ == 1) stage_.ReportPause(false);

  // A change between frames, or a new size, came from outside as well.
  woken_ = stage_.version() != versionBefore;
  // The compound assignment doesn't short-circuit, so posted work runs even if woken_ is already
  // true. StepGame and ResumeAtEndOfFrame below rely on the same.
  woken_ |= host_.RunPostedWork();
  input_.CancelIfTargetLeft();
  const std::vector<HostEvent> events = host_.TakeEvents();
  woken_ |= !events.empty();
  quiet_ = !woken_;
  for (const HostEvent& event : events) Handle(event);
  // A pause holder may have been added or destroyed without any event, so the pause is worked out
  // again here.
  RefreshPause();
  stage_.Settle();
  if (!paused_) quiet_ &= !StepGame();
  stage_.LayOut();
  if (!paused_) quiet_ &= !routines_.ResumeAtEndOfFrame();
  stage_.Settle();
  stage_.LayOut();

  idle_ = stage_.version() == versionBefore;
  // A slow motion's own changes are drawn, but ask for no frame before its next pixel.
  changedBesidesMotions_ =
      stage_.version() - versionBefore > stage_.changesByMotions() - motionsBefore;
  quiet_ &= !changedBesidesMotions_;
  // Read before the scenes' end of frame, so what changes there makes the next frame differ from
  // this version and be drawn.
  drawnVersion_ = stage_.version();
  if (!idle_ && !hostPaused_ && host_.display().WantsFrames()) Draw();

  scenes_.EndFrame(stage_);
  if (quitRequested_) {
    stage_.ReportQuit();
    hasQuit_ = true;
  }
  stage_.FreeDestroyedNodes();
}

double Engine::NextDueAt() {
  // A holder that died since the last RefreshPause needs one more frame, in which the pause can
  // end.
  const auto pauseEnded = [](const auto& holder) { return !holder; };
  const bool pending = !quiet_ || quitRequested_ || scenes_.pending_ ||
                       std::any_of(pauseHolders_.begin(), pauseHolders_.end(), pauseEnded);
  if (pending) {
    due_ = {0, Due::Kind::Settling};
  } else if (paused_) {
    // While the app is paused its steps, routines, tweens and clips stand still.
    due_ = {};
  } else {
    due_ = SoonestWork();
  }
  restSeconds_ = due_.seconds;
  return lastRealTime_ + due_.seconds;
}

Due Engine::WhatIsDue() const {
  if (due_.kind == Due::Kind::Settling && !paused_) {
    Due work = SoonestWork();
    if (work.seconds == 0) return work;
  }
  return due_;
}

Due Engine::SoonestWork() const {
  return Sooner(Sooner(stage_.NextStepDue(), routines_.NextDue()), tweens_.NextDue());
}

void Engine::Draw() {
  stage_.LayOut();
  drawOrder_.Paint(drawList_);
  host_.display().Draw(drawList_);
}

void Engine::PrepareToShow(Node& node) {
  if (!host_.display().WantsFrames()) return;
  stage_.LayOutHidden(node);
  DrawList soon;
  drawOrder_.PaintHiddenPictures(node, soon);
  host_.display().Prepare(soon);
}

void Engine::SetBackdrop(Color color) {
  drawList_.backdrop = color;
  stage_.MarkChanged();
}

void Engine::AdvanceTime() {
  ++frame_;
  const double now = host_.clock().RealSeconds();
  const double elapsed = now - std::exchange(lastRealTime_, now);
  // Beyond a wait that the host was allowed, a frame covers a third of a second at most.
  const double longest = std::exchange(restSeconds_, 0) + kLongestFrameSeconds;
  // After a granted wait of 2 s, a gap of 5 s counts as 2.33 s. paused_ is still the last frame's
  // answer here, so the frame that resumes adds nothing, and lastRealTime_ has already moved past
  // the pause.
  const double delta = paused_ ? 0 : std::min(elapsed, longest);
  gameTime_ += delta;
  deltaTime_ = static_cast<float>(delta);
}

bool Engine::StepGame() {
  // Fixed steps catch up with game time and carry the remainder over: if a step were 0.02 s, a
  // first frame of 0.05 s would run two and leave 0.01 s.
  while (fixedTime_ + kFixedStepSeconds <= gameTime_) {
    fixedTime_ += kFixedStepSeconds;
    stage_.FixedUpdate();
  }
  stage_.Update();
  bool acted = routines_.ResumeTimed();
  stage_.Settle();
  acted |= tweens_.Advance();
  stage_.Animate();
  stage_.Settle();
  return acted;
}

void Engine::Handle(const HostEvent& event) {
  using Kind = HostEvent::Kind;
  switch (event.kind) {
    case Kind::Pause:
    case Kind::Resume:
      hostPaused_ = event.kind == Kind::Pause;
      // Drawing is skipped while the host is paused, though drawnVersion_ moves on, so resuming
      // must mark a change to get a fresh picture.
      stage_.MarkChanged();
      break;
    case Kind::FocusLost:
    case Kind::FocusGained: hostFocused_ = event.kind == Kind::FocusGained; break;
    case Kind::LowMemory: stage_.ReportLowMemory(); break;
    case Kind::Link: OnLink.Raise(event.link); break;
    case Kind::Exposed: stage_.MarkChanged(); break;
    case Kind::Quit: Quit(); break;
    default:
      // Tests the host's pause alone: under HoldPause the screen still takes input.
      if (hostPaused_) break;
      // The player acts on a screen whose components have started and are in their places.
      stage_.Settle();
      stage_.LayOut();
      input_.Handle(event);
  }
  // Done after each event, so that a pause and a resume in one batch are both reported.
  RefreshPause();
}

void Engine::RefreshPause() {
  std::erase_if(pauseHolders_, [](const auto& holder) { return !holder; });
  const bool paused = hostPaused_ || !pauseHolders_.empty();
  // As on a phone, focus goes before a pause and comes back after it.
  if (paused) SetFocus(false);
  if (std::exchange(paused_, paused) != paused) {
    host_.audio().SetPaused(paused);
    stage_.ReportPause(paused);
  }
  if (!paused) SetFocus(hostFocused_);
}

void Engine::SetFocus(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  if (!focused) input_.CancelPress();
  stage_.ReportFocus(focused);
}

}  // namespace recollect
