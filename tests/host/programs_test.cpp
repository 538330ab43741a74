// Runs the built programs as a user would, with no display.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "host/common/bundled_assets.h"
#include "host/common/data_folder.h"
#include "host/common/files.h"
#include "host/common/temporary_folder.h"

namespace recollect {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ProgramsTest : public testing::Test {
 protected:
  /// Returns the exit status.
  int Run(std::string_view command, std::string_view input = "") {
    DiskFiles files(scratch.path());
    files.Write("in", input);
    const int status = std::system(
        fmt::format("cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                    "XDG_RUNTIME_DIR='{0}' XDG_DATA_HOME='{0}' '{1}'/../{2} <in >out 2>err",
                    scratch.path(), AssetsFolder(), command)
            .c_str());
    files.Read("out", out);
    files.Read("err", err);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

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

}  // namespace
}  // namespace recollect
