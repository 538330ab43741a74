// A thread that cannot be made ends nothing: each place that makes one goes on without it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include <SDL.h>

#include "app/app.h"
#include "host/common/aside.h"
#include "host/common/threads.h"
#include "host/desktop/desktop_host.h"
#include "host/files/data_folder.h"
#include "host/files/temporary_folder.h"
#include "host/painting/picture_loader.h"
#include "host/services/http_fetcher.h"
#include "host/services/local_clients.h"
#include "host/services/watchdog.h"
#include "shell/remote_config_popups_manager.h"
#include "support/captured_log.h"
#include "support/failed_allocations.h"
#include "support/players/player.h"
#include "support/refused_threads.h"

namespace recollect {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

/// Says whether `purpose` was named in the log once.
bool NamedOnce(const CapturedLog& log, ThreadPurpose purpose) {
  return log.TimesLogged(fmt::format("No thread for {} (", NameOf(purpose))) == 1;
}

/// What a quit saves: the count of sessions, and their time.
auto SavesTheSession() {
  return testing::AllOf(
      HasSubstr(fmt::format(R"("{}": 1)", RemoteConfigPopupsManager::PP_sessionCount)),
      HasSubstr(fmt::format(R"("{}":)", RemoteConfigPopupsManager::PP_sessionTotalSeconds)));
}

/// What a first launch on a data folder comes to: the menu, the first level of pairs played, and a
/// quit.
struct Played {
  bool reachedMenu = false;
  bool wonLevel = false;
  Bitmap picture;  ///< The end of the level, painted whole.
  std::string saved;
};

Played PlayAndQuit(const std::string& folder, MemoryGames game = MemoryGames::PairsOfCards) {
  Played played;
  const auto files = std::make_shared<Folder>(folder);
  Simulator app(
      [&](HeadlessHost& host, Engine& engine) {
        InstallLocalClients(host, {.dataFolder = files, .remoteConfig = folder + "/values.json"});
        AddAppScenes(engine);
      },
      {.seed = 7, .dataFiles = files});
  // Every frame is painted, as in the window, and so pictures are made ahead.
  app.host().display().output = ImageDisplay::Output::Pixels;
  // The remote values from a file, which is read where downloads are.
  const auto values = app.host().assets().ReadText("remote_config.json");
  if (!values || files->Write("values.json", *values)) return played;
  played.reachedMenu = app.StepUntil([&] { return app.SceneName() == "Menu"; }, 20);
  app.Step(2);
  const auto tapWhenItCan = [&](std::string_view name) {
    return app.StepUntil([&] { return app.CanTap(name); }) && app.TryTap(name);
  };
  const bool opened = tapWhenItCan(MemberName(game) + "_Button") &&
                      tapWhenItCan("Level_1_Button") && tapWhenItCan("StartLevel");
  played.wonLevel = opened && Player(app).PlayLevel(game);
  played.picture = app.Picture();
  app.Quit();
  static_cast<void>(files->Read("prefs.json", played.saved));
  return played;
}

const Played& Usual() {
  static const Played usual = PlayAndQuit(TemporaryFolder().path());
  return usual;
}

/// As pixels come back from a PNG file.
std::vector<Pixel> AsSaved(const Bitmap& picture) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/picture.png";
  std::string png;
  if (!WritePng(picture, path) || Folder(folder.path()).Read("picture.png", png)) return {};
  return DecodePicture(png).value_or(Bitmap()).pixels;
}

/// A process limit counts the processes of the real user, and does not bind root or a process that
/// may raise its limits. Root keeps its access to files but counts as a user of its own.
constexpr uid_t kStranger = 65534;
constexpr std::array kUnboundingCapabilities{CAP_SYS_RESOURCE, CAP_SYS_ADMIN};
constexpr unsigned kBitsPerWord = 32;

/// Of this process; false when that fails.
bool BecomeABoundStranger(uid_t stranger = kStranger) {
  if (geteuid() != 0) return true;
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities{};
  if (setresuid(stranger, 0, 0) != 0 || syscall(SYS_capget, &header, capabilities.data()) != 0) {
    return false;
  }
  for (const unsigned capability : kUnboundingCapabilities) {
    const unsigned bit = 1U << (capability % kBitsPerWord);
    capabilities.at(capability / kBitsPerWord).effective &= ~bit;
    capabilities.at(capability / kBitsPerWord).permitted &= ~bit;
  }
  return syscall(SYS_capset, &header, capabilities.data()) == 0;
}

/// The same for a command.
std::string AsABoundStranger() {
  return geteuid() == 0
             ? fmt::format("setpriv --ruid={} --bounding-set=-sys_resource,-sys_admin ", kStranger)
             : "";
}

constexpr int kPlayed = 0;
constexpr int kNotPlayed = 1;
constexpr int kUnbound = 2;
/// A program that waits for ever fails rather than hanging the tests.
constexpr int kLongestRunSeconds = 120;

/// In a child process, which ends here.
[[noreturn]] void PlayUnderLimit(const std::string& folder, rlim_t limit) {
  const auto fail = [](int status, const char* why) {
    std::fputs(why, stderr);
    std::_Exit(status);
  };
  if (!BecomeABoundStranger()) fail(kUnbound, "cannot become another user");
  const rlimit limits{limit, limit};
  if (setrlimit(RLIMIT_NPROC, &limits) != 0) fail(kUnbound, "cannot set the limit");
  if (limit == 1 && StartThread(ThreadPurpose::Painting, "", [] {}).joinable()) {
    fail(kUnbound, "the limit does not bind");
  }
  const Played played = PlayAndQuit(folder);
  const bool shot = WritePng(played.picture, folder + "/end.png");
  std::_Exit(played.reachedMenu && played.wonLevel && shot ? kPlayed : kNotPlayed);
}

TEST(ThreadsTest, UnderAProcessLimitTheGamePlaysPaintsAndSaves) {
  // The child goes on from here, with the folder at hand.
  GTEST_FLAG_SET(death_test_style, "fast");
  for (const rlim_t limit : {1, 4}) {
    SCOPED_TRACE(limit);
    const TemporaryFolder folder;
    EXPECT_EXIT(PlayUnderLimit(folder.path(), limit), testing::ExitedWithCode(kPlayed), "");
    std::string png;
    std::string saved;
    const Folder files(folder.path());
    static_cast<void>(files.Read("end.png", png));
    static_cast<void>(files.Read("prefs.json", saved));
    EXPECT_TRUE(DecodePicture(png).value_or(Bitmap()).pixels == AsSaved(Usual().picture));
    EXPECT_THAT(saved, HasSubstr(R"("PC_Level_1")"));
    EXPECT_THAT(saved, SavesTheSession());
  }
}

TEST(ThreadsTest, WithNoThreadToBeHadTheWindowedGameStartsAndSavesOnQuit) {
  const TemporaryFolder scratch;
  const std::string& folder = scratch.path();
  // SIGTERM quits in order once the menu is up; no sound device can start either. The sanitizers'
  // leak check would need a thread of its own at the exit.
  const int status = std::system(
      fmt::format(
          "cd '{0}' && timeout -s KILL {3} {1}prlimit --nproc=1 env SDL_VIDEODRIVER=dummy "
          "ASAN_OPTIONS=detect_leaks=0 "
          "'{2}'/../recollect "
          "--data-dir data --verbose 2>err & game=$! && "
          "until grep -q 'End loading Menu' '{0}/err' || ! kill -0 $game; do sleep 0.1; done; "
          "kill -TERM $game; wait $game",
          folder, AsABoundStranger(), AssetsFolder(), kLongestRunSeconds)
          .c_str());
  std::string err;
  std::string saved;
  const Folder files(folder);
  static_cast<void>(files.Read("err", err));
  static_cast<void>(Folder(folder + "/data").Read("prefs.json", saved));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
  for (const ThreadPurpose purpose : {ThreadPurpose::Icon, ThreadPurpose::Links,
                                      ThreadPurpose::Sounds, ThreadPurpose::Painting}) {
    EXPECT_THAT(err, HasSubstr(fmt::format("No thread for {} (", NameOf(purpose))));
  }
  EXPECT_THAT(saved, SavesTheSession());
}

TEST(ThreadsTest, WithoutTheThreadsOfAnyOnePlaceTheGamePlaysPaintsAndSaves) {
  const Played& usual = Usual();
  ASSERT_TRUE(usual.wonLevel);
  for (const ThreadPurpose purpose : {ThreadPurpose::Painting, ThreadPurpose::Pictures,
                                      ThreadPurpose::Downloads, ThreadPurpose::AdCallbacks}) {
    SCOPED_TRACE(NameOf(purpose));
    const CapturedLog log;
    const RefusedThreads refused(purpose);
    const Played played = PlayAndQuit(TemporaryFolder().path());
    EXPECT_TRUE(played.reachedMenu);
    EXPECT_TRUE(played.wonLevel);
    EXPECT_TRUE(played.picture.pixels == usual.picture.pixels);
    EXPECT_THAT(played.saved, HasSubstr(R"("PC_Level_1")"));
    EXPECT_THAT(played.saved, SavesTheSession());
    EXPECT_TRUE(NamedOnce(log, purpose));
  }
}

/// The window's own threads, on SDL's driver that needs no display.
class DesktopThreadsTest : public testing::Test, public CapturedLog {
 protected:
  DesktopThreadsTest() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  }

  const TemporaryFolder scratch;
};

TEST_F(DesktopThreadsTest, TheIconAndTheSoundsAreMadeWhenTheyAreNeeded) {
  BundledAssets assets;
  {
    const RefusedThreads refused(ThreadPurpose::Icon);
    Window window(assets, Vec2{90, 160});
    window.Draw({Rgb(0x2040C0), {}});
    EXPECT_EQ(window.renderer().picture().Size(), Vec2(90, 160));
  }
  const RefusedThreads refused(ThreadPurpose::Sounds);
  Speaker speaker(assets, Speaker::Output::Loopback);
  for (const std::string_view sound : {"ui/splash", "ui/click"}) speaker.Prepare(sound);
  ASSERT_NE(speaker.Play("ui/splash", {}, 0), 0U);
  const std::vector<float> heard = speaker.Listen(0.5f);
  EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](float sample) { return sample != 0; }));
  EXPECT_TRUE(NamedOnce(*this, ThreadPurpose::Icon));
  EXPECT_TRUE(NamedOnce(*this, ThreadPurpose::Sounds));
}

TEST_F(DesktopThreadsTest, WithoutAWatcherTheFramesReadTheLinksOfLaterLaunches) {
  const std::string path = scratch.path() + "/data";
  DataFolder folder(path);
  ASSERT_TRUE(folder.TryToOwn());
  const RefusedThreads refused(ThreadPurpose::Links);
  DesktopHost host({.size = Vec2{90, 160}}, folder);
  ASSERT_FALSE(DataFolder(path).OwnOrHandOver("recollect://open?challenges"));
  EXPECT_THAT(host.TakeEvents(), Contains(Field(&HostEvent::link, "recollect://open?challenges")));
  EXPECT_TRUE(NamedOnce(*this, ThreadPurpose::Links));
}

/// In a process of its own, which ends here: the sound library gets a thread to mix with, and none
/// for its events.
[[noreturn]] void EndTheGameWithASoundThreadRefused() {
  setenv("ALSOFT_DRIVERS", "null", 1);
  // Of a user of its own, so that no other process counts.
  constexpr uid_t kStrangers = 10000;
  const uid_t stranger = kStranger - 1 - static_cast<uid_t>(getpid()) % kStrangers;
  const rlim_t theMixerOnly = 2;
  const rlimit limits{theMixerOnly, theMixerOnly};
  if (!BecomeABoundStranger(stranger) || setrlimit(RLIMIT_NPROC, &limits) != 0) {
    std::_Exit(kUnbound);
  }
  const BundledAssets assets;
  {
    Speaker speaker(assets);
    if (speaker.Play("ui/click", {}, 0) == 0) std::_Exit(kNotPlayed);
  }
  std::_Exit(kPlayed);
}

TEST(SoundThreadsDeathTest, TheGameEndsWellWhenTheSoundLibraryHadNoThreadForItsEvents) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The stack of a thread that could not be made goes back to the system at once, as it does in a
  // game whose other threads have filled the cache of stacks.
  setenv("GLIBC_TUNABLES", "glibc.pthread.stack_cache_size=0", 1);
  EXPECT_EXIT(EndTheGameWithASoundThreadRefused(), testing::ExitedWithCode(kPlayed), "");
  unsetenv("GLIBC_TUNABLES");
}

TEST(ThreadsTest, WithoutMemoryForLargePicturesTheGameLeavesThemOutAndPlaysOn) {
  // The board's pictures are made on several cores, on the loader's thread and on this one: none
  // of them can be made.
  constexpr std::size_t kLargest = std::size_t{2} << 20;
  const CapturedLog log;
  const FailedAllocations failing(kLargest);
  const Played played = PlayAndQuit(TemporaryFolder().path(), MemoryGames::CookingPizza);
  EXPECT_GT(failing.failures(), 0);
  EXPECT_TRUE(played.wonLevel);
  EXPECT_THAT(played.saved, HasSubstr(R"("CP_Level_1")"));
  EXPECT_EQ(log.TimesLogged("No memory to make pictures on several cores"), 1);
  for (const std::string_view name : {"dough", "sauce"}) {
    EXPECT_EQ(log.TimesLogged(fmt::format(
                  "No memory to make the picture \"cooking_pizza/{}\": it is left out", name)),
              1);
  }
}

TEST(AsideTest, WorkThatFindsNoMemoryIsLeftOutWithALineOnItsThreadOrWithout) {
  constexpr std::size_t kLargest = std::size_t{1} << 20;
  for (const bool threadRefused : {false, true}) {
    SCOPED_TRACE(threadRefused);
    const CapturedLog log;
    std::optional<RefusedThreads> refused;
    if (threadRefused) refused.emplace(ThreadPurpose::Sounds);
    const FailedAllocations failing(kLargest);
    Aside<std::optional<std::string>> sound(ThreadPurpose::Sounds, [] {
      return std::optional<std::string>(std::string(kLargest + 1, ' '));
    });
    EXPECT_EQ(sound.get(), std::nullopt);
    EXPECT_EQ(failing.failures(), 1);
    EXPECT_TRUE(
        log.Logged(LogLevel::Warning,
                   "No memory to finish the work for decoding sounds ahead: it is left out"));
  }
}

TEST(PictureLoaderTest, APictureThatFindsNoMemoryIsLeftOutWithALineAndTheLoaderGoesOn) {
  constexpr int kSide = 1024;  // 4 MiB of pixels.
  const CapturedLog log;
  PictureLoader loader;
  const auto made = [&loader](const std::string& key, int side) {
    loader.Request(key, [side] { return std::optional(Bitmap(side, side)); });
    for (int wait = 0; wait < 1000 && !loader.IsIdle(); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return loader.TakeDecoded().contains(key);
  };
  {
    const FailedAllocations failing(std::size_t{1} << 20);
    EXPECT_FALSE(made("large", kSide));
    EXPECT_TRUE(made("small", 2));
  }
  EXPECT_TRUE(made("large", kSide));
  EXPECT_EQ(log.TimesLogged("No memory to make the picture \"large\" ahead"), 1);
}

TEST(StartThreadTest, WhatAThreadsWorkThrowsEndsThatThreadAloneAndIsNamed) {
  CapturedLog log;
  log.ExpectError("The thread for downloads stopped its work: std::bad_alloc");
  log.ExpectError("The thread for the watchdog stopped its work: an unknown exception");
  StartThread(ThreadPurpose::Downloads, "", [] { throw std::bad_alloc(); }).join();
  StartThread(ThreadPurpose::Watchdog, "", [](const std::stop_token&) { throw 1; }).join();
}

TEST(WatchdogThreadTest, AWatchdogWithoutAThreadWatchesOnceItCanStartAgain) {
  constexpr double kLimitSeconds = 0.2;
  constexpr int kStalls = 4;
  HeadlessHost host;
  Watchdog watchdog(host, kLimitSeconds);
  int reports = 0;
  watchdog.Create({.detected = [&](const auto&) { ++reports; }});
  const auto stall = [&] {
    for (int each = 0; each < kStalls; ++each) watchdog.ForceANR();
    host.RunPostedWork();
  };
  {
    const CapturedLog log;
    const RefusedThreads refused(ThreadPurpose::Watchdog);
    watchdog.Start();
    stall();
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(NamedOnce(log, ThreadPurpose::Watchdog));
  }
  watchdog.Start();
  stall();
  EXPECT_EQ(reports, 1);
}

TEST(FetcherThreadTest, WithoutAThreadTheMainThreadDoesTheWorkWhileTheFetcherLives) {
  const CapturedLog log;
  const RefusedThreads refused(ThreadPurpose::Downloads);
  HeadlessHost host;
  std::vector<std::string> heard;
  const auto ask = [&](HttpFetcher& fetcher) {
    fetcher.Run([&] { heard.emplace_back("work"); });
    fetcher.Get({.url = "http://127.0.0.1/"},
                [&](const HttpResponse& response) { heard.push_back(response.error); });
  };
  {
    HttpFetcher fetcher(host);
    ask(fetcher);
    EXPECT_TRUE(heard.empty());
    host.RunPostedWork();
    EXPECT_THAT(heard, ElementsAre("work", "No thread for downloads"));
    // What is still to be done when the fetcher goes would call into the client that owned it.
    heard.clear();
    ask(fetcher);
  }
  host.RunPostedWork();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(NamedOnce(log, ThreadPurpose::Downloads));
}

TEST(FetcherThreadTest, WhatAPieceOfWorkThrowsEndsItAloneAndTheThreadServesOn) {
  CapturedLog log;
  log.ExpectError("The thread for downloads stopped its work: std::bad_alloc");
  HeadlessHost host;
  std::atomic<bool> done = false;
  HttpFetcher fetcher(host);
  fetcher.Run([] { throw std::bad_alloc(); });
  fetcher.Run([&] { done = true; });
  for (int wait = 0; wait < 1000 && !done; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace recollect
