// The host of the real game: a window, a speaker, the machine's clocks and a data folder.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "host/base/host_base.h"
#include "host/common/command_line.h"
#include "host/common/system_clock.h"
#include "host/desktop/desktop_device.h"
#include "host/desktop/speaker.h"
#include "host/desktop/window.h"
#include "host/files/data_folder.h"
#include "host/files/descriptor.h"
#include "platform/clients.h"

namespace recollect {

class Engine;

class DesktopHost : public HostBase {
 public:
  /// This process must own the folder.
  DesktopHost(const Options& options, DataFolder& folder);
  ~DesktopHost() override;

  AudioDevice& audio() override { return speaker_; }
  Clients& clients() override { return clients_; }
  Clock& clock() override { return clock_; }
  Device& device() override { return device_; }
  Display& display() override { return window_; }

  std::string LaunchLink() const override { return launchLink_; }
  std::uint64_t RandomSeed() const override { return seed_; }
  std::vector<HostEvent> TakeEvents() override;
  /// Also wakes the frame loop.
  void Post(std::function<void()> work) override;

  /// Launches the engine and runs its frames until it quits.
  void Run(Engine& engine);

 private:
  /// Paces the frames while something moves. On a still screen it sleeps until the engine has
  /// something due, or until an event or a host thread's work comes.
  void WaitForNextFrame(Engine& engine);
  /// On a thread of its own: reads the links of later launches as they come.
  void WatchLaunches();

  DataFolder& folder_;
  std::string launchLink_;
  std::uint64_t seed_;
  SystemClock clock_;
  Window window_;
  Speaker speaker_;
  DesktopDevice device_;
  std::uint32_t wakeEvent_ = 0;
  double frameDueAt_ = 0;
  std::vector<std::string> launches_;
  Descriptor stopWatching_;
  std::jthread launchWatcher_;  ///< Empty where no thread could be had.
  Clients clients_;             ///< Last, since a client may use any of the above until it is gone.
};

}  // namespace recollect
