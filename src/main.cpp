/*
 * Sets up the desktop game from the data folder outwards, then hands control to the host's run
 * loop.
 */
#include "app/app.h"
#include "engine/engine.h"
#include "host/common/command_line.h"
#include "host/desktop/desktop_host.h"
#include "host/services/local_clients.h"
#include "host/services/watchdog.h"

namespace recollect {
namespace {

void Play(const Options& options) {
  DataFolder folder(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder);
  // Must come before the host is built: on false, this run ends with no host or engine created.
  if (!folder.OwnOrHandOver(options.link)) return;

  DesktopHost host(options, folder);
  InstallLocalClients(host, {.dataFolder = folder.files(),
                             .remoteConfig = options.remoteConfig,
                             .stuckSeconds = Watchdog::kStuckSeconds});
  // Declared last so that it is destroyed first, while the host and folder still exist.
  Engine engine(host);
  AddAppScenes(engine);
  host.Run(engine);
}

}  // namespace
}  // namespace recollect

int main(int argc, char** argv) {
  return recollect::RunProgram(recollect::Program::Game, argc, argv, recollect::Play);
}
