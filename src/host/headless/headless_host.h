// The host of the tests and the driver: no window, no sound device, a virtual clock, and only the
// events that it is sent.
#pragma once

#include "host/base/host_base.h"
#include "host/headless/image_display.h"
#include "host/headless/scripted_device.h"
#include "host/headless/silent_audio.h"
#include "host/headless/virtual_clock.h"
#include "platform/clients.h"

namespace recollect {

struct HeadlessOptions {
  Vec2 size{450, 800};
  std::uint64_t seed = 1;
  std::int64_t unixMilliseconds = 1'772'877'600'000;  ///< Saturday 2026-03-07, 10:00 UTC.
  /// Where the store is saved; a `DataFolder`'s files on disk.
  std::shared_ptr<Files> dataFiles = std::make_shared<MemoryFiles>();
};

class HeadlessHost : public HostBase {
 public:
  explicit HeadlessHost(const HeadlessOptions& options = {})
      : HostBase(options.dataFiles),
        seed_(options.seed),
        clock_(options.unixMilliseconds),
        audio_(assets(), clock_),
        display_(assets(), options.size) {}

  SilentAudio& audio() override { return audio_; }
  Clients& clients() override { return clients_; }
  VirtualClock& clock() override { return clock_; }
  ScriptedDevice& device() override { return device_; }
  ImageDisplay& display() override { return display_; }

  std::string LaunchLink() const override { return launchLink; }
  std::uint64_t RandomSeed() const override { return seed_; }

  std::vector<HostEvent> TakeEvents() override { return std::exchange(events_, {}); }
  /// The next frame takes it.
  void Send(HostEvent event) { events_.push_back(std::move(event)); }

  std::string launchLink;

 private:
  std::uint64_t seed_;
  VirtualClock clock_;
  SilentAudio audio_;
  ScriptedDevice device_;
  ImageDisplay display_;
  std::vector<HostEvent> events_;
  Clients clients_;  ///< Last, since a client may use any of the above until it is gone.
};

}  // namespace recollect
