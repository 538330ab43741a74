// What entering the promotion store costs with 30 games. The aim: under 50 ms to build it.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/app.h"
#include "host/files/temporary_folder.h"
#include "host/headless/simulator.h"
#include "host/services/local_clients.h"
#include "promotion/info_loader.h"
#include "promotion/store_boxes.h"

namespace recollect {
namespace {

using Output = ImageDisplay::Output;

constexpr int kGames = 30;

std::string LargeOffer() {
  std::string games;
  for (int i = 0; i < kGames; ++i) {
    games +=
        fmt::format(R"({}{{"Icon": ["asset:promotion/sample/sudoku"], "Titles": [["EN", "Game {}"]],
        "Featured": [["EN", "asset:promotion/sample/sudoku_banner"]], "Color": "#DCE8FF"}})",
                    i > 0 ? "," : "", i);
  }
  return R"({"GameInfoList": [)" + games + "]}";
}

/// The frame that loads the scene and the next, in which the pictures arrive.
void EnterStore(benchmark::State& state, Output output) {
  const TemporaryFolder folder;
  Simulator simulator([&](HeadlessHost& host, Engine& engine) {
    InstallLocalClients(host, {.dataFolder = std::make_shared<Folder>(folder.path())});
    AddAppScenes(engine);
  });
  const auto& loader = CrossPromoInfoLoader::Instance;
  if (!simulator.StepUntil([&] { return loader && loader->IsRawDataRetrieved(); })) {
    return state.SkipWithError("The menu never came");
  }
  loader->FillRetrievedGameInfoListFromJson(LargeOffer());
  simulator.host().display().output = output;
  for ([[maybe_unused]] auto each : state) {
    loader->GoToStoreScene(-1, std::nullopt);
    simulator.StepFrames(2);
  }
  // One game is featured; the rest have a box each.
  const auto boxes = simulator.engine().stage().top().FindAll<CrossPromoStoreBox>().size();
  if (boxes != kGames)
    state.SkipWithError(fmt::format("{} boxes instead of {}", boxes, kGames).c_str());
}

BENCHMARK_CAPTURE(EnterStore, built, Output::Lists)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EnterStore, painted, Output::Pixels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace recollect
