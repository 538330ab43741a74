/*
 * Drives a real engine by queueing events on the headless host, moving the virtual clock and
 * running frames, then reads the result back from the node tree or the painted picture. Nearly
 * every public action first makes sure of the launch, and `Send` gives each event a frame to take
 * effect. Lookups by name go through the seen nodes, except `FindNode`, which also reaches hidden
 * ones. The engine works on the host, so the host is made first and destroyed last.
 */
#include "host/headless/simulator.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/scroll_view.h"

namespace recollect {
namespace {

using enum HostEvent::Kind;

constexpr int kMostNotches = 400;

// Matches whole path parts only: "Card_0" fits "Board/Card_0" but not "Board/MyCard_0".
bool IsNamed(std::string_view path, std::string_view name) {
  return path.ends_with(name) &&
         (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

// Drops the last part until the rest matches: "Board/Card_0/Label" is below "Card_0" after one
// cut.
bool IsAtOrBelow(std::string_view path, std::string_view name) {
  while (!IsNamed(path, name)) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return false;
    path = path.substr(0, slash);
  }
  return true;
}

// Depth first, a parent before its children. With `activeOnly`, an inactive node hides its whole
// subtree. Comparing the node's own name first spares building most paths.
Node* Search(Node& parent, std::string_view name, bool activeOnly) {
  for (Node* child : parent.Children()) {
    if (activeOnly && !child->active()) continue;
    if (name.ends_with(child->name()) && IsNamed(child->Path(), name)) return child;
    if (Node* found = Search(*child, name, activeOnly)) return found;
  }
  return nullptr;
}

// Rounds to the nearest frame: 0.2 s is 12 frames, 0.005 s is none.
int FramesIn(double seconds) {
  return static_cast<int>(std::lround(seconds * Simulator::kFramesPerSecond));
}

}  // namespace

Simulator::Simulator(Assembler assemble, HeadlessOptions options)
    : assemble_(std::move(assemble)), options_(std::move(options)) {
  PowerOn();
}

void Simulator::PowerOn() {
  host_ = std::make_unique<HeadlessHost>(options_);
  engine_ = std::make_unique<Engine>(*host_);
  launched_ = false;
}

void Simulator::Launch() {
  // The flag is set before the work, since `StepFrames` calls `Launch` again and would otherwise
  // recurse without end.
  if (std::exchange(launched_, true)) return;
  assemble_(*host_, *engine_);
  engine_->Launch();
  StepFrames();
}

void Simulator::Quit() { Send({HostEvent::Kind::Quit}); }

void Simulator::Restart() {
  // A copy, because the host that owns the device is destroyed below.
  ScriptedDevice device = host_->device();
  device.openedUrls.clear();
  options_.size = host_->display().size;
  options_.unixMilliseconds = host_->clock().UnixMilliseconds();
  ++options_.seed;
  // The engine refers to the host, so it must go first; `PowerOn` alone would replace the host
  // under a living engine.
  engine_.reset();
  host_.reset();
  PowerOn();
  host_->device() = device;
}

void Simulator::Resize(Vec2 pixelSize) {
  host_->display().size = pixelSize;
  // Before the launch the size is enough, and sending an event would force the launch.
  if (launched_) Send({Exposed});
}

void Simulator::Send(HostEvent event) {
  Launch();
  host_->Send(std::move(event));
  StepFrames();
}

void Simulator::StepFrames(int count) {
  Launch();
  for (; count > 0 && !engine_->HasQuit(); --count) {
    // The window would sleep until then: a frame before it must find nothing to show.
    const double dueAt = engine_->NextDueAt();
    host_->clock().Advance(1.0 / kFramesPerSecond);
    RunFrame();
    // A slow motion moves in every frame, but the window shows it a pixel at a time.
    if (host_->clock().RealSeconds() < dueAt && !engine_->WasWoken() &&
        engine_->ChangedBesidesMotions()) {
      LogError("The screen changed {:.3f} s before the engine said that anything was due",
               dueAt - host_->clock().RealSeconds());
    }
  }
}

void Simulator::RunFrame() {
  if (aroundFrame) {
    aroundFrame([this] { engine_->RunFrame(); });
  } else {
    engine_->RunFrame();
  }
}

void Simulator::Step(double seconds) { StepFrames(FramesIn(seconds)); }

// With a frame due in 0.4 s and nothing after it, a rest of 1 s advances 0.4, runs that frame,
// advances the other 0.6 and returns 1.
int Simulator::Rest(double seconds, const RestWatch& watch) {
  Launch();
  int frames = 0;
  for (double left = seconds; !engine_->HasQuit(); ++frames) {
    // No sooner than the next frame of the screen.
    const double wait =
        std::max(engine_->NextDueAt() - host_->clock().RealSeconds(), 1.0 / kFramesPerSecond);
    if (wait > left) {
      host_->clock().Advance(left);
      break;
    }
    host_->clock().Advance(wait);
    left -= wait;
    // Asked before the frame runs, since running it may change what is due.
    const Due wokenFor = watch ? engine_->WhatIsDue() : Due{};
    RunFrame();
    // Returning here skips the loop's own increment, hence the one added.
    if (watch && !watch(wokenFor, !engine_->IsIdle())) return frames + 1;
  }
  return frames;
}

bool Simulator::StepUntil(const std::function<bool()>& done, double limitSeconds) {
  Launch();
  // The condition is tested before the first frame and again after the last. After a quit no
  // frames run, but the countdown still ends the loop.
  for (int framesLeft = FramesIn(limitSeconds); !done(); --framesLeft) {
    if (framesLeft <= 0) return false;
    StepFrames();
  }
  return true;
}

void Simulator::Down(Vec2 pixel) {
  holds_ = true;
  // The position is kept so that `Up` can release where the pointer last was.
  Send({PointerDown, pointer_ = pixel});
}

void Simulator::Move(Vec2 pixel) { Send({PointerMove, pointer_ = pixel}); }

void Simulator::Up() {
  // As on a touch screen, nothing is pointed at afterwards.
  holds_ = false;
  // Queued without a frame of its own, so the release and the departure reach the engine in the
  // same frame.
  host_->Send({PointerUp, pointer_});
  Send({PointerGone});
}

void Simulator::TapAt(Vec2 pixel) {
  Down(pixel);
  Up();
}

void Simulator::Drag(Vec2 from, Vec2 to, double seconds) {
  Down(from);
  // Even the shortest drag moves twice. The last step's fraction is exactly 1, so it ends on `to`.
  const int frames = std::max(2, FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    Move(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Up();
}

bool Simulator::TryTap(std::string_view name) {
  const std::optional<Vec2> point = TapPoint(name);
  if (point) TapAt(*point);
  return point.has_value();
}

bool Simulator::TryScrollTo(std::string_view name) {
  // References that can be tested, as the frames run while scrolling may remove either node.
  const Ref<Node> target = FindNode(name);
  Ref<Node> view = target ? target->parent() : nullptr;
  while (view && !view->Get<ScrollView>()) view = view->parent();
  if (!view) return Sees(name);

  // Towards the middle of the view, where no header or banner lies over it, until that is passed
  // or the list ends.
  const auto below = [&] { return target->PixelRect().Centre().y - view->PixelRect().Centre().y; };
  // Fixed at the start, 1 for a target below the middle and -1 above, so the product in the loop
  // turns negative once the middle is passed.
  const float direction = std::copysign(1.0f, below());
  for (int notches = 0; notches < kMostNotches; ++notches) {
    const float before = below();
    // In a view 800 high, this stops within 200 pixels of the middle, or beyond it.
    if (before * direction < view->PixelRect().height / 4) break;
    Scroll(view->PixelRect().Centre(), direction);
    // Both nodes are tested before `below` uses them; an unchanged distance means the list has
    // ended.
    if (!target || !view || below() == before) break;
  }
  return Sees(name);
}

const std::string& Simulator::SceneName() {
  Launch();
  return engine_->scenes().activeName();
}

std::vector<SeenNode> Simulator::Screen() {
  Launch();
  return LookAtScreen();
}

std::vector<SeenNode> Simulator::FindAll(std::string_view name) {
  std::vector<SeenNode> nodes = Screen();
  std::erase_if(nodes, [&](const SeenNode& node) { return !IsNamed(node.path, name); });
  return nodes;
}

std::optional<SeenNode> Simulator::Find(std::string_view name) {
  const std::vector<SeenNode> nodes = FindAll(name);
  // Nodes come in drawing order, so the last one lies on top.
  return nodes.empty() ? std::nullopt : std::optional(nodes.back());
}

bool Simulator::Sees(std::string_view name) {
  const std::vector<SeenNode> nodes = Screen();
  return std::any_of(nodes.begin(), nodes.end(),
                     [&](const SeenNode& node) { return IsAtOrBelow(node.path, name); });
}

bool Simulator::CanTap(std::string_view name) { return TapPoint(name).has_value(); }

bool Simulator::SeesText(std::string_view text) {
  const std::vector<SeenNode> nodes = Screen();
  return std::any_of(nodes.begin(), nodes.end(), [&](const SeenNode& node) {
    return node.text && node.text->find(text) != std::string::npos;
  });
}

std::string Simulator::TextOf(std::string_view name) {
  for (const SeenNode& node : Screen()) {
    if (node.text && IsAtOrBelow(node.path, name)) return *node.text;
  }
  return "";
}

Node* Simulator::FindNode(std::string_view name) {
  Launch();
  // An active node anywhere wins over a hidden one that comes earlier in the tree.
  Node* active = Search(engine_->stage().top(), name, true);
  return active ? active : Search(engine_->stage().top(), name, false);
}

const Bitmap& Simulator::Picture() {
  Launch();
  ImageDisplay& display = host_->display();
  // Painting is switched on for this one draw and then restored, so later frames cost no more than
  // before. The picture returned belongs to the display and does not outlive a restart.
  const auto output = std::exchange(display.output, ImageDisplay::Output::Pixels);
  engine_->Draw();
  display.output = output;
  return display.picture();
}

std::optional<Vec2> Simulator::TapPoint(std::string_view name) {
  std::optional<Vec2> topmost;
  for (const SeenNode& node : FindAll(name)) {
    // Later matches are drawn above earlier ones, so the last tappable one wins, even if an
    // untappable match lies over it.
    if (node.tappable) topmost = node.rect.Centre();
  }
  return topmost;
}

}  // namespace recollect
