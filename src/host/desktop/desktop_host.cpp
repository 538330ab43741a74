#include "host/desktop/desktop_host.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <iterator>
#include <random>

#include "engine/engine.h"
#include "engine/log.h"
#include "host/common/threads.h"
#include "host/desktop/lost_display.h"
#include "host/desktop/window_events.h"

namespace recollect {
namespace {

constexpr int kSmallestOwnMapping = 128 * 1024;
constexpr int kWaitForEver = -1;
/// Seconds: a shorter wait leaves the sound device running.
constexpr double kShortestSpeakerRest = 0.25;

/// Rounded up, so that what is due is due when the wait is over.
int Milliseconds(double seconds) {
  if (!std::isfinite(seconds) || seconds * 1000 >= INT_MAX) return kWaitForEver;
  return static_cast<int>(std::ceil(seconds * 1000));
}

}  // namespace

DesktopHost::DesktopHost(const Options& options, DataFolder& folder)
    : HostBase(folder.files()),
      folder_(folder),
      launchLink_(options.link),
      seed_(std::random_device()()),
      window_(assets(), options.size),
      speaker_(assets()),
      wakeEvent_(SDL_RegisterEvents(1)),
      stopWatching_(eventfd(0, EFD_CLOEXEC)) {
  // Left to itself, the allocator raises this limit and then keeps the memory of freed pictures.
  mallopt(M_MMAP_THRESHOLD, kSmallestOwnMapping);
  if (stopWatching_) {
    launchWatcher_ = StartThread(ThreadPurpose::Links, "each frame reads them instead",
                                 [this] { WatchLaunches(); });
  }
}

DesktopHost::~DesktopHost() {
  if (!launchWatcher_.joinable()) return;
  const std::uint64_t stop = 1;
  if (write(*stopWatching_, &stop, sizeof stop) == sizeof stop) launchWatcher_.join();
  if (launchWatcher_.joinable()) launchWatcher_.detach();
}

std::vector<HostEvent> DesktopHost::TakeEvents() {
  std::vector<HostEvent> events = TakeWindowEvents(window_);
  // Without a watcher, each frame reads the links itself.
  if (!launchWatcher_.joinable()) {
    std::ranges::move(folder_.TakeLaunches(), std::back_inserter(launches_));
  }
  for (std::string& link : std::exchange(launches_, {})) {
    window_.Raise();
    if (!link.empty()) events.push_back({.kind = HostEvent::Kind::Link, .link = std::move(link)});
  }
  if (window_.renderer().IsDraft()) events.push_back({HostEvent::Kind::Exposed});
  return events;
}

void DesktopHost::Post(std::function<void()> work) {
  HostBase::Post(std::move(work));
  // Without a display the frame loop is quitting, and does not sleep.
  if (lost_display::IsLost()) return;
  SDL_Event wake{};
  wake.type = wakeEvent_;
  SDL_PushEvent(&wake);
}

void DesktopHost::WatchLaunches() {
  while (folder_.AwaitLaunch(*stopWatching_)) {
    std::vector<std::string> links = folder_.TakeLaunches();
    if (links.empty()) continue;
    Post([this, links = std::move(links)]() mutable {
      for (std::string& link : links) launches_.push_back(std::move(link));
    });
  }
}

void DesktopHost::Run(Engine& engine) {
  engine.Launch();
  engine.RunFrame();
  LogInfo("The first frame is on the screen");
  // The first sound comes later, and the device need not keep the first frame waiting.
  speaker_.Open();
  while (!engine.HasQuit()) {
    WaitForNextFrame(engine);
    engine.RunFrame();
  }
}

void DesktopHost::WaitForNextFrame(Engine& engine) {
  const int wanted = window_.targetFrameRate();
  const int rate = wanted > 0 ? std::min(wanted, window_.RefreshRate()) : window_.RefreshRate();
  const double now = clock_.RealSeconds();
  frameDueAt_ = std::max(now, frameDueAt_ + 1.0 / rate);
  // Work posted after the frame took its own may have had its wake taken with the frame's events:
  // it is due at once. Work posted from here on wakes the sleep below.
  const double dueAt = HasPostedWork() ? now : engine.NextDueAt();
  if (dueAt <= frameDueAt_) {
    std::this_thread::sleep_for(std::chrono::duration<double>(frameDueAt_ - now));
    return;
  }
  // Nothing moves until then: the speaker rests too, unless a sound is still to end, or the wait is
  // only a slow motion's next pixel, since a sound device is not meant to stop and start as often.
  const double soundEndsAt = dueAt - now < kShortestSpeakerRest ? dueAt : now + speaker_.Rest();
  SetResting(true);
  SDL_WaitEventTimeout(nullptr, Milliseconds(std::min(dueAt, soundEndsAt) - now));
  SetResting(false);
  frameDueAt_ = clock_.RealSeconds();
}

}  // namespace recollect
