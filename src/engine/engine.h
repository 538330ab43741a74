// The engine runs the frames of one app on one host. One engine exists at a time, and all of the
// game's code runs on its thread.
#pragma once

#include <cstdint>
#include <string>

#include "engine/draw_order.h"
#include "engine/due.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/routine_runner.h"
#include "engine/scenes.h"
#include "engine/signal.h"
#include "engine/stage.h"
#include "engine/tween_runner.h"
#include "platform/host.h"

namespace recollect {

class Engine {
 public:
  explicit Engine(Host& host);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();

  /// Loads scene 0. The first frame then reports the launch as a pause that says "not paused".
  void Launch();
  void RunFrame();
  /// Draws now, changed or not.
  void Draw();
  /// Has the host make the hidden pictures of that part of the tree ready in the background, at
  /// the sizes that it would show them now: for what is shown a little later. What is in view is
  /// made by the next frame anyway.
  void PrepareToShow(Node& node);
  /// The last frame changed nothing that can be seen.
  bool IsIdle() const { return idle_; }
  /// The last frame changed something besides what slow motions moved, which is always followed
  /// by another frame: see `Component::MovesByThePixel`.
  bool ChangedBesidesMotions() const { return changedBesidesMotions_; }
  /// The moment on the host's real clock when a frame will have something to do, unless an event
  /// comes first: at once for the next frame, infinity for never. It counts the waits of routines
  /// and tweens, the clips and the components' steps, and a frame in which anything happened is
  /// always followed by another. The next frame may cover the whole wait in game time, so that a
  /// host may sleep through it.
  double NextDueAt();
  /// What the wait that `NextDueAt` gave last ends for. Where it ends at once because the last
  /// frame did something, this names what has work at once, if anything has.
  Due WhatIsDue() const;
  /// The last frame had an event or posted work to answer, so it may have come before its due time.
  bool WasWoken() const { return woken_; }
  /// The host's real time at the start of the last frame.
  double frameRealTime() const { return lastRealTime_; }

  /// The components hear of it at the end of the running frame, or of the next one.
  void Quit() { quitRequested_ = true; }
  bool HasQuit() const { return hasQuit_; }

  /// Game time, per-frame steps, routines, tweens and sound stand still while the app is paused.
  bool IsPaused() const { return paused_; }
  /// Pauses the app from the next frame on, as leaving it would, until `holder` is destroyed. The
  /// screen is still drawn and takes the pointer: this is for what covers the app, such as an ad.
  void HoldPause(const Referable& holder) { pauseHolders_.emplace_back(holder); }

  double gameTime() const { return gameTime_; }
  float deltaTime() const { return deltaTime_; }
  std::uint64_t frame() const { return frame_; }

  /// What shows beside the canvas on a screen that is too wide or too narrow for it.
  void SetBackdrop(Color color);

  Host& host() const { return host_; }
  Stage& stage() { return stage_; }
  Scenes& scenes() { return scenes_; }
  Input& input() { return input_; }
  DrawOrder& drawOrder() { return drawOrder_; }
  RoutineRunner& routines() { return routines_; }
  TweenRunner& tweens() { return tweens_; }
  Random& random() { return random_; }

  /// A link that arrived while the app was running.
  Signal<const std::string&> OnLink;

 private:
  void AdvanceTime();
  void Handle(const HostEvent& event);
  void RefreshPause();
  void SetFocus(bool focused);
  /// Says whether a routine or a tween did anything.
  bool StepGame();
  Due SoonestWork() const;

  Host& host_;
  Random random_;
  Stage stage_;
  Scenes scenes_;
  DrawOrder drawOrder_{stage_};
  Input input_{drawOrder_};
  RoutineRunner routines_;
  TweenRunner tweens_;
  DrawList drawList_;

  double lastRealTime_ = 0;
  double gameTime_ = 0;
  double fixedTime_ = 0;
  float deltaTime_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t drawnVersion_ = 0;
  std::vector<Ref<const Referable>> pauseHolders_;
  bool hostPaused_ = false;
  bool hostFocused_ = true;
  bool paused_ = false;
  bool focused_ = true;
  bool idle_ = false;
  bool changedBesidesMotions_ = false;
  bool quiet_ = false;  ///< Nothing at all happened in the last frame.
  bool woken_ = false;
  Due due_;
  double restSeconds_ = 0;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
};

}  // namespace recollect
