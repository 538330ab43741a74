// recollect-gallery: every widget on one screen, for judging the drawing by eye.
//
//   recollect-gallery [--size WxH]          shows it in a real window
//   recollect-gallery --drive [--size WxH]  draws it on the headless host and reads the driver's
//                                           commands (`shot FILE`, `screen`, ...) instead

#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "drive/commands.h"
#include "engine/engine.h"
#include "gallery/gallery.h"
#include "host/common/command_line.h"
#include "host/desktop/desktop_host.h"
#include "host/files/data_folder.h"
#include "host/files/temporary_folder.h"

namespace recollect {
namespace {

constexpr const char* kScene = "Gallery";

void Show(const Options& options) {
  TemporaryFolder scratch;
  DataFolder folder(scratch.path());
  if (!folder.TryToOwn()) throw std::runtime_error("cannot use " + folder.path());
  DesktopHost host(options, folder);
  Engine engine(host);
  engine.scenes().Add(kScene, BuildGallery);
  host.Run(engine);
}

void Drive(const Options& options) {
  HeadlessOptions host{.seed = options.seed};
  if (options.size) host.size = *options.size;
  Simulator simulator(
      [](HeadlessHost&, Engine& engine) { engine.scenes().Add(kScene, BuildGallery); }, host);
  simulator.Launch();
  for (std::string line; !simulator.engine().HasQuit() && std::getline(std::cin, line);) {
    std::cout << RunCommand(simulator, line) << std::endl;
  }
  simulator.Quit();
}

}  // namespace
}  // namespace recollect

int main(int argc, char** argv) {
  using recollect::Program;
  if (argc > 1 && std::string_view(argv[1]) == "--drive") {
    argv[1] = argv[0];
    return recollect::RunProgram(Program::Driver, argc - 1, argv + 1, recollect::Drive);
  }
  return recollect::RunProgram(Program::Game, argc, argv, recollect::Show);
}
