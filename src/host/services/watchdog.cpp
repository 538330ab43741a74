#include "host/services/watchdog.h"

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "host/common/threads.h"

namespace recollect {
namespace {

using Duration = std::chrono::duration<double>;

/// Time is counted in looks rather than read from a clock, so that it does not count against the
/// main thread when the whole process is stopped or the machine sleeps.
constexpr int kLooksUntilStuck = 10;
constexpr double kForcedStallFactor = 1.5;

}  // namespace

class Watchdog::Watcher {
 public:
  Watcher(HostBase& host, Duration limit, std::function<void()> report)
      : host_(host),
        lookInterval_(limit / kLooksUntilStuck),
        report_(std::move(report)),
        thread_(StartThread(ThreadPurpose::Watchdog, "nothing is watched until it starts again",
                            [this](const std::stop_token& stop) { Watch(stop); })) {}

  bool IsWatching() const { return thread_.joinable(); }

 private:
  void Watch(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleeper;
    const auto answered = std::make_shared<std::atomic<bool>>(true);
    int looks = 0;
    while (!stop.stop_requested()) {
      if (host_.IsResting()) {
        // A main thread that sleeps until something is due is not stuck, and need not be woken.
        looks = 0;
      } else if (answered->exchange(false)) {
        looks = 0;
        host_.Post([answered] { *answered = true; });
      } else if (++looks == kLooksUntilStuck) {
        host_.Post(report_);
      }
      sleeper.wait_for(lock, stop, lookInterval_, [] { return false; });
    }
  }

  HostBase& host_;
  Duration lookInterval_;
  std::function<void()> report_;
  std::jthread thread_;
};

Watchdog::Watchdog(HostBase& host, double stuckSeconds)
    : host_(host), stuckSeconds_(stuckSeconds) {}

Watchdog::~Watchdog() = default;

void Watchdog::Start() {
  if (watcher_ || stuckSeconds_ <= 0) return;
  watcher_ = std::make_unique<Watcher>(
      host_, Duration(stuckSeconds_), [detected = listener_.detected, seconds = stuckSeconds_] {
        detected(fmt::format("The main thread did not respond for {} s", seconds));
      });
  if (!watcher_->IsWatching()) watcher_.reset();
}

void Watchdog::ForceANR() {
  std::this_thread::sleep_for(Duration(stuckSeconds_ * kForcedStallFactor));
}

}  // namespace recollect
