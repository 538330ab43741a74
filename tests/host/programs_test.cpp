// Runs the built programs as a user would, with no display.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "host/common/bundled_assets.h"
#include "host/files/data_folder.h"
#include "host/files/files.h"
#include "host/files/temporary_folder.h"
#include "support/impostors.h"

namespace recollect {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ProgramsTest : public testing::Test {
 protected:
  /// Returns the exit status: 137 when the program ran out of time and was killed.
  int Run(std::string_view command, std::string_view input = "") {
    DiskFiles files(scratch.path());
    files.Write("in", input);
    const int status =
        std::system(fmt::format("cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                "XDG_RUNTIME_DIR='{0}' XDG_DATA_HOME='{0}' timeout -s KILL {3} "
                                "'{1}'/../{2} <in >out 2>err",
                                scratch.path(), AssetsFolder(), command, kLongestRunSeconds)
                        .c_str());
    files.Read("out", out);
    files.Read("err", err);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  /// Enough for the sanitizers; a program that waits for ever fails rather than hanging the tests.
  static constexpr int kLongestRunSeconds = 120;

  static auto Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

  TemporaryFolder scratch;
  std::string out;
  std::string err;
};

TEST_F(ProgramsTest, WhatCannotStartSaysWhyInOneLine) {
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
  DataFolder owner(scratch.path() + "/recollect");
  ASSERT_TRUE(owner.TryToOwn());
  EXPECT_EQ(Run("recollect 'recollect://open?challenges'"), 0);
  EXPECT_THAT(owner.TakeLaunches(), ElementsAre("recollect://open?challenges"));
  EXPECT_EQ(Run("recollect-drive --data-dir recollect"), 1);
}

TEST_F(ProgramsTest, TheDriverAnswersEachLineUntilItQuits) {
  EXPECT_EQ(Run("recollect-drive --size 300x500 --seed 7 --now 2026-03-07T10:00:00 --locale es_ES",
                "nonsense\nstep 1\nshot a b.png\nquit\nscreen\n"),
            0);
  EXPECT_EQ(out, R"({"error":"unknown command \"nonsense\""}
{"ok":true}
{"ok":true}
{"ok":true}
)");
  std::string png;
  DiskFiles(scratch.path()).Read("a b.png", png);
  EXPECT_EQ(DecodePicture(png).value_or(Bitmap()).Size(), Vec2(300, 500));
}

TEST_F(ProgramsTest, WhateverStandsInAFilesPlaceTheGameStartsAndLosesNothing) {
  namespace fs = std::filesystem;
  const std::string data = scratch.path() + "/data";
  const std::string elsewhere = scratch.path() + "/elsewhere";
  const std::string progress = R"({"PC_Level_1": 3})";
  // A save at launch goes through each draft; the tap on the daily challenge logs an event.
  const std::string play = "step 10\nscreen\ntap 225 150\nstep 2\n";
  for (const char* name : {"prefs.json", "prefs.json.bak", "prefs.json.new", "prefs.json.bak.new",
                           "remote_values.json", "remote_values.json.new", "push_token",
                           "push_token.new", "analytics.jsonl", "attribution.jsonl"}) {
    for (const Impostor impostor : EveryImpostor()) {
      SCOPED_TRACE(fmt::format("{} at {}", NameOf(impostor), name));
      const bool atTheStore = name == std::string_view("prefs.json");
      fs::remove_all(data);
      fs::create_directory(data);
      DiskFiles files(data);
      ASSERT_FALSE(files.Write("prefs.json.bak", progress));
      if (!atTheStore) {
        ASSERT_FALSE(files.Write("prefs.json", progress));
      }
      ASSERT_FALSE(DiskFiles(scratch.path()).Write("elsewhere", "not the game's"));
      Plant(impostor, data + "/" + name, elsewhere);

      EXPECT_EQ(Run("recollect-drive --data-dir data", play), 0) << err;
      EXPECT_THAT(out, HasSubstr(R"("scene":"Menu")"));
      // Nor may the test wait on what the game left there.
      const bool saveIsAFile = fs::is_regular_file(fs::symlink_status(data + "/prefs.json"));
      EXPECT_TRUE(saveIsAFile);
      std::string saved;
      if (saveIsAFile) {
        files.Read("prefs.json", saved);
      }
      EXPECT_THAT(saved, HasSubstr(R"("PC_Level_1": 3)"));
      EXPECT_EQ(files.Exists("prefs.json.damaged"), atTheStore);
      EXPECT_EQ(err.find("Setting prefs.json aside") != std::string::npos, atTheStore) << err;
      std::string untouched;
      DiskFiles(scratch.path()).Read("elsewhere", untouched);
      EXPECT_EQ(untouched, "not the game's");
    }
  }
}

}  // namespace
}  // namespace recollect
