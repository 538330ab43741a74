// recollect-drive: the whole game on the headless host, played by commands on standard input.

#include <unistd.h>

#include <csignal>
#include <iostream>
#include <stdexcept>

#include "app/app.h"
#include "drive/commands.h"
#include "host/common/command_line.h"
#include "host/common/system_clock.h"
#include "host/files/data_folder.h"
#include "host/files/temporary_folder.h"
#include "host/services/local_clients.h"

namespace recollect {
namespace {

constexpr double kDownloadHeadStartSeconds = 0.25;

volatile std::sig_atomic_t stopRequested = 0;

/// Closing the input ends the wait for a command, wherever the signal finds the program.
void RequestStop(int /*signal*/) {
  stopRequested = 1;
  close(STDIN_FILENO);
}

HeadlessOptions HostOptions(const Options& options, const DataFolder& folder) {
  HeadlessOptions host{.seed = options.seed,
                       .unixMilliseconds = options.nowUnixSeconds
                                               ? *options.nowUnixSeconds * 1000
                                               : SystemClock().UnixMilliseconds(),
                       .dataFiles = folder.files()};
  if (options.size) host.size = *options.size;
  return host;
}

void Drive(const Options& options) {
  std::signal(SIGTERM, RequestStop);
  std::signal(SIGINT, RequestStop);

  // Unless it is told to, the driver keeps away from the player's own progress.
  std::optional<TemporaryFolder> scratch;
  DataFolder folder(options.dataFolder.empty() ? scratch.emplace().path() : options.dataFolder);
  if (!folder.TryToOwn()) throw std::runtime_error("another process is using " + folder.path());

  const auto assemble = [&](HeadlessHost& host, Engine& engine) {
    host.launchLink = options.link;
    if (!options.locale.empty()) host.device().locale = options.locale;
    InstallLocalClients(host, {.dataFolder = folder.files(),
                               .remoteConfig = options.remoteConfig,
                               .headStartSeconds = kDownloadHeadStartSeconds});
    AddAppScenes(engine);
  };
  Simulator simulator(assemble, HostOptions(options, folder));
  simulator.Launch();

  std::string line;
  while (!simulator.engine().HasQuit() && !stopRequested && std::getline(std::cin, line)) {
    for (std::string& link : folder.TakeLaunches()) {
      if (!link.empty()) simulator.OpenLink(std::move(link));
    }
    std::cout << RunCommand(simulator, line) << std::endl;
  }
  simulator.Quit();
}

}  // namespace
}  // namespace recollect

int main(int argc, char** argv) {
  return recollect::RunProgram(recollect::Program::Driver, argc, argv, recollect::Drive);
}
