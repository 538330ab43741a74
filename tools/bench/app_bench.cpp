// What the whole app costs: building each scene, playing each game, and changing scene for ever.
// The aims are in docs/speed.md.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "app/app.h"
#include "engine/runtime.h"
#include "host/files/temporary_folder.h"
#include "host/services/local_ad_client.h"
#include "host/services/local_clients.h"
#include "shell/scene_names.h"
#include "support/players/player.h"

namespace recollect {
namespace {

using Output = ImageDisplay::Output;

constexpr int kLevels = 30;
constexpr int kSceneChanges = 1000;
constexpr std::chrono::milliseconds kLoaderPoll{1};
/// A run of this many frames is what a screen costs; a single one may be building something.
constexpr int kSteadyFrames = 3;
/// The real time that the quickest player spends on the selector, while pictures load behind it.
constexpr std::chrono::milliseconds kLookAtSelector{600};

/// A network that never starts: its full-screen ads would stop the players.
class NoAds : public LocalAdClient {
 public:
  using LocalAdClient::LocalAdClient;
  void Start(std::function<void()> /*onStarted*/) override {}
};

class App : TemporaryFolder, public Simulator {
 public:
  App()
      : Simulator([this](HeadlessHost& host, Engine& engine) {
          InstallLocalClients(host, {.dataFolder = std::make_shared<Folder>(path())});
          host.clients().ads = std::make_shared<NoAds>(host);
          AddAppScenes(engine);
        }) {
    Step(10);
  }

  void Load(const std::string& scene) {
    engine().scenes().Load(scene);
    StepFrames(2);
  }
};

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The processor time of every frame that runs while it lives, and its real time, which also
/// counts waiting for other threads.
class FrameTimes {
 public:
  explicit FrameTimes(Simulator& app) : app_(app) {
    app.aroundFrame = [this](const auto& runFrame) {
      const double start = ThreadMilliseconds();
      const auto realStart = std::chrono::steady_clock::now();
      runFrame();
      times_.push_back(ThreadMilliseconds() - start);
      realTimes_.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - realStart)
              .count());
    };
  }
  FrameTimes(const FrameTimes&) = delete;
  ~FrameTimes() { app_.aroundFrame = nullptr; }

  double Longest() const { return *std::max_element(times_.begin(), times_.end()); }
  double LongestReal() const { return *std::max_element(realTimes_.begin(), realTimes_.end()); }
  double BusiestSteady() const {
    double busiest = 0;
    for (auto first = times_.begin(); first + kSteadyFrames <= times_.end(); ++first) {
      busiest = std::max(busiest, *std::min_element(first, first + kSteadyFrames));
    }
    return busiest;
  }

 private:
  Simulator& app_;
  std::vector<double> times_;
  std::vector<double> realTimes_;
};

/// From the request to the first painted frame, with no picture or text in any cache.
void BuildScene(benchmark::State& state, const std::string& scene) {
  App app;
  for ([[maybe_unused]] auto each : state) {
    state.PauseTiming();
    app.Restart();
    app.Launch();
    app.host().display().output = Output::Pixels;
    state.ResumeTiming();
    app.Load(scene);
  }
  app.host().display().output = Output::Lists;
  const FrameTimes frames(app);
  app.Step(5);
  state.counters["busiest_ms"] = frames.BusiestSteady();
}

bool PlayFrom(App& app, const MemoryGame& game, int firstLevel) {
  Prefs().SetInt(game.PP_LAUNCHED, 1);
  Prefs().SetString(game.PP_LEVEL_PREFIX + std::to_string(firstLevel), "1#0");
  app.Load(MemberName(game.Game));
  const std::string button = fmt::format("Level_{}_Button", firstLevel);
  bool going = app.TryScrollTo(button) && app.TryTap(button);
  for (int level = firstLevel; going && level <= kLevels; ++level) {
    going = Player(app).PlayLevel(game.Game);
    going = going && app.TryTap("PressNextLevelButton");
  }
  return going;
}

/// All thirty levels with the draw list built. The longest frame is the one that deals a level.
void PlayAllLevels(benchmark::State& state, const MemoryGame& game) {
  App app;
  app.host().display().output = Output::Lists;
  const FrameTimes frames(app);
  for ([[maybe_unused]] auto each : state) {
    if (!PlayFrom(app, game, 1)) return state.SkipWithError("the player got stuck");
  }
  state.counters["busiest_ms"] = frames.BusiestSteady();
  state.counters["longest_ms"] = frames.Longest();
}

/// The last level, painted: its longest frame is the one that first shows the pictures of its
/// board.
void PaintLastLevel(benchmark::State& state, const MemoryGame& game) {
  App app;
  app.host().display().output = Output::Pixels;
  app.Load(MemberName(game.Game));
  std::this_thread::sleep_for(kLookAtSelector);
  const FrameTimes frames(app);
  for ([[maybe_unused]] auto each : state) {
    if (!PlayFrom(app, game, kLevels)) return state.SkipWithError("the player got stuck");
  }
  state.counters["busiest_ms"] = frames.BusiestSteady();
  state.counters["longest_ms"] = frames.Longest();
  state.counters["longest_real_ms"] = frames.LongestReal();
}

std::vector<std::string> ScenesToVisit() {
  std::vector<std::string> scenes = App().engine().scenes().Names();
  std::erase_if(scenes, [](const std::string& name) {
    return name == scene::kSplash || name == scene::kIntro || name == scene::kLoading;
  });
  return scenes;
}

void ChangeScenes(benchmark::State& state) {
  const auto scenes = ScenesToVisit();
  App app;
  app.host().display().output = Output::Pixels;
  const auto kilobytesAfter = [&](int changes) {
    for (int i = 0; i < changes; ++i) app.Load(scenes[i % scenes.size()]);
    app.Load(scene::kMenu);
    // What the loader is still making for scenes that are gone is not kept, so let it finish.
    while (app.host().display().IsPreparing()) std::this_thread::sleep_for(kLoaderPoll);
    app.StepFrames();
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024;
  };
  const double warm = kilobytesAfter(kSceneChanges / 10);
  for ([[maybe_unused]] auto each : state) {
    state.counters["growth_kB"] = kilobytesAfter(kSceneChanges) - warm;
  }
}

/// A way from the menu of a first launch: the buttons pressed in turn; "scroll" scrolls the menu to
/// its end.
struct Way {
  const char* screen;
  std::vector<const char*> presses;
};

/// The screens that the window's bench watches, reached the same way.
const std::vector<Way> kWays = {
    {"Menu", {}},
    {"Settings", {"OpenSettings"}},
    {"GoalChooser", {"PressMainMenuPanel"}},
    {"DailyGoal", {"PressMainMenuPanel", "PressChoose", "PressMainMenuPanel"}},
    {"Store", {"scroll", "CrossPromo_Button"}},
    {"LevelSelector", {"PairsOfCards_Button"}},
    {"LevelInPlay", {"PairsOfCards_Button", "Level_1_Button", "StartLevel"}},
};

/// What a screen costs the main thread, painted, over the time that it is watched. The frames run
/// when the window would run them, a frame's time apart in real time too: between two frames other
/// work takes the processor's caches, and a frame that finds them cold costs two to four times as
/// much as one run straight after another.
void WatchScreen(benchmark::State& state, const Way& way) {
  constexpr double kSecondsToSettle = 4;
  constexpr double kSecondsWatched = 10;
  constexpr float kNotchesToTheEnd = 40;
  constexpr std::chrono::microseconds kFrameApart{1'000'000 / 60};
  App app;
  app.host().display().output = Output::Pixels;
  for (const std::string_view press : way.presses) {
    if (press == "scroll") {
      app.Scroll(app.host().display().size / 2.0f, kNotchesToTheEnd);
    } else if (!app.TryTap(press)) {
      return state.SkipWithError("a button on the way is not there");
    }
    app.Step(kSecondsToSettle);
  }
  app.aroundFrame = [&](const auto& runFrame) {
    std::this_thread::sleep_for(kFrameApart);
    runFrame();
  };
  for ([[maybe_unused]] auto each : state) {
    const int drawnBefore = app.host().display().framesDrawn;
    const double start = ThreadMilliseconds();
    app.Rest(kSecondsWatched);
    state.counters["core_percent"] = (ThreadMilliseconds() - start) / (kSecondsWatched * 10);
    state.counters["frames_drawn"] = app.host().display().framesDrawn - drawnBefore;
  }
  app.aroundFrame = nullptr;
}

void Minimised(benchmark::State& state) {
  App app;
  app.host().display().output = Output::Pixels;
  app.Pause();
  const int drawnBefore = app.host().display().framesDrawn;
  for ([[maybe_unused]] auto each : state) app.StepFrames();
  state.counters["drawn"] = app.host().display().framesDrawn - drawnBefore;
}

void RegisterAppBenchmarks() {
  const auto add = [](const std::string& name, int iterations, auto function, auto... arguments) {
    benchmark::RegisterBenchmark(name.c_str(), function, arguments...)
        ->Iterations(iterations)
        ->Unit(benchmark::kMillisecond);
  };
  for (const std::string& scene : ScenesToVisit())
    add("BuildScene/" + scene, 10, BuildScene, scene);
  for (const MemoryGame& game : GameCatalogue()) {
    add("PlayAllLevels/" + MemberName(game.Game), 1, PlayAllLevels, game);
  }
  for (const MemoryGame& game : GameCatalogue()) {
    add("PaintLastLevel/" + MemberName(game.Game), 1, PaintLastLevel, game);
  }
  for (const Way& way : kWays) add(std::string("WatchScreen/") + way.screen, 1, WatchScreen, way);
  add("ChangeScenes", 1, ChangeScenes);
  add("Minimised", 600, Minimised);
}

}  // namespace
}  // namespace recollect

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  recollect::RegisterAppBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
}
