#include "host/desktop/desktop_host.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/engine.h"
#include "engine/log.h"
#include "host/desktop/window_events.h"

namespace recollect {
namespace {

constexpr double kStillAfterSeconds = 1;
constexpr int kSmallestOwnMapping = 128 * 1024;
constexpr int kStillExtraMilliseconds = 25;
constexpr int kMinimisedExtraMilliseconds = 200;

}  // namespace

DesktopHost::DesktopHost(const Options& options, DataFolder& folder)
    : HostBase(std::make_shared<DiskFiles>(folder.path())),
      folder_(folder),
      launchLink_(options.link),
      seed_(std::random_device()()),
      window_(assets(), options.size),
      speaker_(assets()) {
  // Left to itself, the allocator raises this limit and then keeps the memory of freed pictures.
  mallopt(M_MMAP_THRESHOLD, kSmallestOwnMapping);
}

std::vector<HostEvent> DesktopHost::TakeEvents() {
  std::vector<HostEvent> events = TakeWindowEvents(window_);
  for (std::string& link : folder_.TakeLaunches()) {
    window_.Raise();
    if (!link.empty()) events.push_back({.kind = HostEvent::Kind::Link, .link = std::move(link)});
  }
  if (window_.renderer().IsDraft()) events.push_back({HostEvent::Kind::Exposed});
  return events;
}

void DesktopHost::Run(Engine& engine) {
  engine.Launch();
  engine.RunFrame();
  LogInfo("The first frame is on the screen");
  // The first sound comes later, and the device need not keep the first frame waiting.
  speaker_.Open();
  while (!engine.HasQuit()) {
    WaitForNextFrame(engine.IsIdle());
    engine.RunFrame();
  }
}

void DesktopHost::WaitForNextFrame(bool lastFrameWasIdle) {
  const int wanted = window_.targetFrameRate();
  const int rate = wanted > 0 ? std::min(wanted, window_.RefreshRate()) : window_.RefreshRate();
  const double now = clock_.RealSeconds();
  frameDueAt_ = std::max(now, frameDueAt_ + 1.0 / rate);
  std::this_thread::sleep_for(std::chrono::duration<double>(frameDueAt_ - now));

  if (!lastFrameWasIdle) lastBusyAt_ = now;
  if (window_.minimised || now - lastBusyAt_ > kStillAfterSeconds) {
    SDL_WaitEventTimeout(nullptr,
                         window_.minimised ? kMinimisedExtraMilliseconds : kStillExtraMilliseconds);
    frameDueAt_ = clock_.RealSeconds();
  }
}

}  // namespace recollect
