// What it costs to build the menu and draw it for the first time in a run. The aim: under 50 ms.

#include <benchmark/benchmark.h>

#include "app/app.h"
#include "host/common/temporary_folder.h"
#include "host/headless/simulator.h"
#include "host/services/local_clients.h"
#include "shell/scene_names.h"

namespace recollect {
namespace {

void BuildMenu(benchmark::State& state) {
  const TemporaryFolder data;
  Simulator simulator([&data](HeadlessHost& host, Engine& engine) {
    InstallLocalClients(host, {.dataFolder = data.path()});
    AddAppScenes(engine);
  });
  for ([[maybe_unused]] auto each : state) {
    state.PauseTiming();
    simulator.Restart();
    simulator.host().display().output = ImageDisplay::Output::Pixels;
    simulator.Launch();
    state.ResumeTiming();
    simulator.engine().scenes().Load(scene::kMenu);
    simulator.StepFrames(2);
  }
}

BENCHMARK(BuildMenu)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace recollect
