// An engine on the headless host, with a player's eyes and hands. The tests, the driver and the
// benchmarks all play through it. Every action runs the frames that it needs to take effect.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/screen_view.h"
#include "host/headless/headless_host.h"

namespace recollect {

class Simulator {
 public:
  static constexpr int kFramesPerSecond = 60;

  /// Adds the clients and the scenes, just before each launch.
  using Assembler = std::function<void(HeadlessHost&, Engine&)>;

  explicit Simulator(Assembler assemble, HeadlessOptions options = {});

  /// Both exist before the launch, so that the store and the device can be prepared.
  HeadlessHost& host() { return *host_; }
  Engine& engine() { return *engine_; }

  // The life of the app.

  /// Runs the first frame. The first step, action or look does this if need be.
  void Launch();
  /// Quits as closing the window does.
  void Quit();
  /// Ends the app without warning (`Quit` first for an orderly end) and readies a new launch with
  /// another seed. Only what was saved, the date, the device and the screen's size stay.
  void Restart();
  void Pause() { Send({HostEvent::Kind::Pause}); }
  void Resume() { Send({HostEvent::Kind::Resume}); }
  void OpenLink(std::string link) {
    Send({.kind = HostEvent::Kind::Link, .link = std::move(link)});
  }
  void Resize(Vec2 pixelSize);
  void Send(HostEvent event);

  // Time.

  void StepFrames(int count = 1);
  void Step(double seconds);
  /// False when `limitSeconds` passed first.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& done, double limitSeconds = 30);
  /// When set, is handed each frame to run, stepped or at rest: a benchmark times it there.
  std::function<void(const std::function<void()>& runFrame)> aroundFrame;
  /// Moves the date and real time on without running frames.
  void Skip(double seconds) { host_->clock().Advance(seconds); }
  /// Hears what woke each frame of a rest, and whether the frame changed anything that can be seen;
  /// says whether to rest on.
  using RestWatch = std::function<bool(const Due& wokenFor, bool changed)>;
  /// As the window spends a still moment: for that many seconds, runs a frame only when the engine
  /// has one due, and else sleeps. Says how many frames it ran.
  int Rest(double seconds, const RestWatch& watch = {});

  // Hands. Positions are pixels from the top left.

  void Down(Vec2 pixel);
  void Move(Vec2 pixel);
  void Up();
  /// Between `Down` and `Up`.
  bool Holds() const { return holds_; }
  void TapAt(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.2);
  void Scroll(Vec2 pixel, float notches) { Send({HostEvent::Kind::Wheel, pixel, notches}); }
  void Back() { Send({HostEvent::Kind::Back}); }
  /// False, and does nothing, unless a node of that name can be tapped now.
  [[nodiscard]] bool TryTap(std::string_view name);
  /// Turns the wheel until the node is in view; false when it never comes.
  [[nodiscard]] bool TryScrollTo(std::string_view name);

  // Eyes. A `name` is a node's name, or the end of its path: "Card_0" or "Board/Card_0".

  const std::string& SceneName();
  std::vector<SeenNode> Screen();
  /// In drawing order.
  std::vector<SeenNode> FindAll(std::string_view name);
  /// The topmost.
  std::optional<SeenNode> Find(std::string_view name);
  /// The node, or anything below it, is on the screen.
  bool Sees(std::string_view name);
  bool CanTap(std::string_view name);
  /// Some text on the screen contains this one.
  bool SeesText(std::string_view text);
  /// The node's text, or the first one below it; empty when there is none to be seen.
  std::string TextOf(std::string_view name);
  /// Looks through the whole tree, for an active node first and then for a hidden one.
  Node* FindNode(std::string_view name);

  const Bitmap& Picture();
  /// Writes a PNG; false when that fails.
  bool Shot(const std::string& file) { return WritePng(Picture(), file); }

 private:
  void PowerOn();
  void RunFrame();
  std::optional<Vec2> TapPoint(std::string_view name);

  Assembler assemble_;
  HeadlessOptions options_;
  std::unique_ptr<HeadlessHost> host_;
  std::unique_ptr<Engine> engine_;
  bool launched_ = false;
  Vec2 pointer_{0, 0};
  bool holds_ = false;
};

}  // namespace recollect
