// Runs the built programs as a user would, with no display.

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "host/files/data_folder.h"
#include "host/files/folder.h"
#include "host/files/open_file.h"
#include "host/files/temporary_folder.h"
#include "host/painting/bundled_assets.h"
#include "host/services/download_cache.h"
#include "shell/remote_config_popups_manager.h"
#include "support/impostors.h"
#include "support/loopback_server.h"

namespace recollect {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Every test drives a built program through Run, which leaves what the program wrote in out and
// err for the test to check. GoogleTest builds a new fixture for each test, so tests share no
// files, but several runs inside one test see what the earlier ones left in scratch.
class ProgramsTest : public testing::Test {
 protected:
  /// Returns the exit status: 137 when the program ran out of time and was killed.
  int Run(std::string_view command, std::string_view input = "") {
    // Input and output go through files in scratch, which is also the program's working directory.
    // Relative paths in a command, such as "--data-dir data", therefore land there too.
    Folder files(scratch.path());
    files.Write("in", input);
    // The command is not quoted, so the shell splits it and strips its quotes: "--data-dir ''"
    // passes an empty argument. Clearing the display variables and pointing both XDG folders at
    // scratch keeps the user's own session and saved data out of the run.
    const int status =
        std::system(fmt::format("cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                "XDG_RUNTIME_DIR='{0}' XDG_DATA_HOME='{0}' timeout -s KILL {3} "
                                "'{1}'/../{2} <in >out 2>err",
                                scratch.path(), AssetsFolder(), command, kLongestRunSeconds)
                        .c_str());
    files.Read("out", out);
    files.Read("err", err);
    // A shell that did not exit normally gives -1, which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  /// Enough for the sanitizers; a program that waits for ever fails rather than hanging the tests.
  static constexpr int kLongestRunSeconds = 120;

  // Counts line ends, so a message without a final newline counts as no line at all.
  static auto Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

  TemporaryFolder scratch;
  std::string out;
  std::string err;
};

TEST_F(ProgramsTest, WhatCannotStartSaysWhyInOneLine) {
  // Status 2 goes with a command line that cannot be understood, 1 with surroundings that do not
  // let the program start. The 30th of February is well formed but no real day, and nothing can be
  // created beneath /dev/null because it is not a folder.
  const struct {
    const char* command;
    int status;
    const char* complaint;
  } cases[] = {
      {"recollect --frobnicate", 2, "--frobnicate"},
      {"recollect --seed=1", 2, "--seed"},
      {"recollect --size", 2, "--size"},
      {"recollect --size 450", 2, "\"450\""},
      {"recollect --size 0x800", 2, "--size"},
      {"recollect --size 450x800x2", 2, "--size"},
      {"recollect --data-dir ''", 2, "--data-dir"},
      {"recollect challenges", 2, "not a link"},
      {"recollect-drive --seed -1", 2, "--seed"},
      {"recollect-drive --now 2026-02-30T10:00:00", 2, "--now"},
      {"recollect-drive --now 2026-03-07", 2, "--now"},
      {"recollect --data-dir /dev/null/data", 1, "data folder"},
      {"recollect", 1, "no display"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.command);
    EXPECT_EQ(Run(each.command), each.status);
    EXPECT_THAT(err, HasSubstr(each.complaint));
    EXPECT_EQ(Lines(err), 1) << err;
  }
}

TEST_F(ProgramsTest, ASecondLaunchHandsOverItsLinkAndExits) {
  // Run sets XDG_DATA_HOME to scratch, so this is the folder the game picks by itself. The test
  // process holds it throughout, which makes the launched program the second one.
  DataFolder owner(scratch.path() + "/recollect");
  ASSERT_TRUE(owner.TryToOwn());
  // The inner quotes keep the shell from treating the question mark as a pattern.
  EXPECT_EQ(Run("recollect 'recollect://open?challenges'"), 0);
  EXPECT_THAT(owner.TakeLaunches(), ElementsAre("recollect://open?challenges"));
  // The driver, pointed at the same folder, has to fail instead of handing anything over.
  EXPECT_EQ(Run("recollect-drive --data-dir recollect"), 1);
}

TEST_F(ProgramsTest, TheDriverAnswersEachLineUntilItQuits) {
  // Five lines go in and four answers come out: the error, then one each for step, shot and quit.
  // The screen command after quit must get none. The name given to shot contains a space, so it
  // has to run to the end of the line.
  EXPECT_EQ(Run("recollect-drive --size 300x500 --seed 7 --now 2026-03-07T10:00:00 --locale es_ES",
                "nonsense\nstep 1\nshot a b.png\nquit\nscreen\n"),
            0);
  EXPECT_EQ(out, R"({"error":"unknown command \"nonsense\""}
{"ok":true}
{"ok":true}
{"ok":true}
)");
  std::string png;
  Folder(scratch.path()).Read("a b.png", png);
  // A missing or unreadable picture becomes an empty bitmap, which fails the size check instead of
  // crashing the test.
  EXPECT_EQ(DecodePicture(png).value_or(Bitmap()).Size(), Vec2(300, 500));
}

/// What a folder holds, with each file's bytes and times, read through no link and leaving the
/// time of reading as it was.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  // Keyed by path, so a file added, removed or renamed makes two snapshots differ as surely as
  // changed bytes do.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    struct stat status {};
    lstat(entry.path().c_str(), &status);
    std::string content;
    // Anything but a regular file keeps empty content, since opening a pipe to read it could
    // block.
    if (S_ISREG(status.st_mode)) {
      const Descriptor file(open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NOATIME));
      ReadAll(file, content);
    }
    files[entry.path()] =
        fmt::format("{} bytes hashed {:x}, changed {}.{}, read {}.{}", status.st_size,
                    std::hash<std::string>()(content), status.st_mtim.tv_sec,
                    status.st_mtim.tv_nsec, status.st_atim.tv_sec, status.st_atim.tv_nsec);
  }
  return files;
}

TEST_F(ProgramsTest, WhateverStandsInAFilesPlaceTheGameStartsAndLosesNothing) {
  namespace fs = std::filesystem;
  const std::string data = scratch.path() + "/data";
  const std::string elsewhere = scratch.path() + "/elsewhere/file";
  LoopbackServer server;
  std::string png;
  ASSERT_FALSE(Folder(AssetsFolder(), Folder::Links::Followed).Read("art/brand/icon.png", png));
  const std::string picture = server.Serve("/picture.png", {png});
  std::string bundled;
  // Read and Write return something that tests as true on failure, hence ASSERT_FALSE around the
  // steps the test depends on.
  ASSERT_FALSE(Folder(AssetsFolder(), Folder::Links::Followed).Read("remote_config.json", bundled));
  auto values = nlohmann::json::parse(bundled);
  values["CrossPromoImage"] = picture;
  ASSERT_FALSE(Folder(scratch.path()).Write("values.json", values.dump()));
  const std::string entry = "images/" + DownloadCache::NameOf(picture);

  const std::string sessions(RemoteConfigPopupsManager::PP_sessionCount);
  // The doubled braces come out as single ones, so the save holds level 3 and a count of 4
  // sessions. One launch must turn that 4 into 5.
  const std::string progress = fmt::format(R"({{"PC_Level_1": 3, "{}": 4}})", sessions);
  // A save at launch goes through each draft and counts the session; the remote picture shows
  // further down the menu; the tap on the daily challenge logs an event.
  const std::string play =
      "step 10\nscroll 225 400 30\nstep 2\nscreen\nscroll 225 400 -30\nstep 1\ntap 225 150\n"
      "step 2\n";
  for (const std::string& name : std::vector<std::string>{
           "prefs.json", "prefs.json.bak", "prefs.json.new", "prefs.json.bak.new",
           "remote_values.json", "remote_values.json.new", "push_token", "push_token.new",
           "analytics.jsonl", "attribution.jsonl", "images", entry, entry + ".new"}) {
    for (const Impostor impostor : EveryImpostor()) {
      SCOPED_TRACE(fmt::format("{} at {}", NameOf(impostor), name));
      // With the impostor in place of the save itself, only the backup holds the progress, and the
      // game must recover it from there.
      const bool atTheStore = name == "prefs.json";
      fs::remove_all(data);
      fs::create_directories(fs::path(data + "/" + name).parent_path());
      Folder files(data);
      ASSERT_FALSE(files.Write("prefs.json.bak", progress));
      if (!atTheStore) {
        ASSERT_FALSE(files.Write("prefs.json", progress));
      }
      // Rebuilt for each round, so that damage done in one cannot show up in the next.
      fs::remove_all(fs::path(elsewhere).parent_path());
      fs::create_directory(fs::path(elsewhere).parent_path());
      ASSERT_FALSE(Folder(fs::path(elsewhere).parent_path()).Write("file", "not the game's"));
      Plant(impostor, data + "/" + name, elsewhere);
      // Long ago, so that even a read of it would show.
      const timespec longAgo[2] = {{.tv_sec = 1'000'000'000}, {.tv_sec = 1'000'000'000}};
      // Has to come after Plant and before the snapshot. Linux commonly skips updating a read time
      // that is recent, but not one this old.
      ASSERT_EQ(utimensat(AT_FDCWD, elsewhere.c_str(), longAgo, 0), 0);
      const auto before = Snapshot(fs::path(elsewhere).parent_path());

      EXPECT_EQ(Run("recollect-drive --data-dir data --remote-config values.json", play), 0) << err;
      EXPECT_THAT(out, HasSubstr(R"("scene":"Menu")"));
      EXPECT_THAT(out, HasSubstr(R"("sprite":"downloaded/)"));
      // Nor may the test wait on what the game left there.
      const bool saveIsAFile = fs::is_regular_file(fs::symlink_status(data + "/prefs.json"));
      EXPECT_TRUE(saveIsAFile);
      std::string saved;
      if (saveIsAFile) {
        files.Read("prefs.json", saved);
      }
      EXPECT_THAT(saved, HasSubstr(R"("PC_Level_1": 3)"));
      EXPECT_THAT(saved, HasSubstr(fmt::format(R"("{}": 5)", sessions)));
      EXPECT_EQ(files.Exists("prefs.json.damaged"), atTheStore);
      // Only a folder at its own name keeps a file from being replaced.
      for (const std::string& kept :
           {std::string("remote_values.json"), std::string("push_token"), entry}) {
        // With a folder at push_token, for instance, push_token stays a folder while the remote
        // values and the downloaded picture must still arrive as files.
        const bool blocked =
            name == kept && (impostor == Impostor::Folder || impostor == Impostor::FullFolder);
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(data + "/" + kept)), !blocked) << kept;
      }
      EXPECT_EQ(err.find("Setting prefs.json aside") != std::string::npos, atTheStore) << err;
      EXPECT_EQ(Snapshot(fs::path(elsewhere).parent_path()), before);
    }
  }
}

}  // namespace
}  // namespace recollect
