#include "host/files/data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "host/files/temporary_folder.h"
#include "support/captured_log.h"

namespace recollect {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DataFolderTest, LaterLaunchesHandTheirLinksToTheOwner) {
  const TemporaryFolder scratch;
  const std::string path = scratch.path() + "/not/yet/there";
  DataFolder first(path);
  ASSERT_TRUE(first.OwnOrHandOver("recollect://own"));
  EXPECT_THAT(first.TakeLaunches(), IsEmpty());

  EXPECT_FALSE(DataFolder(path).OwnOrHandOver("recollect://open?challenges"));
  EXPECT_FALSE(DataFolder(path).OwnOrHandOver(""));
  EXPECT_THAT(first.TakeLaunches(), ElementsAre("recollect://open?challenges", ""));
  EXPECT_THAT(first.TakeLaunches(), IsEmpty());

  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(path + "/links").permissions(),
            perms::owner_read | perms::owner_write);
}

TEST(DataFolderTest, AKilledOwnerLeavesNoLock) {
  const TemporaryFolder scratch;
  const auto ownAndDie = [&] {
    DataFolder folder(scratch.path());
    if (folder.TryToOwn()) std::raise(SIGKILL);
  };
  EXPECT_EXIT(ownAndDie(), testing::KilledBySignal(SIGKILL), "");

  DataFolder next(scratch.path());
  EXPECT_TRUE(next.TryToOwn());
  EXPECT_FALSE(DataFolder(scratch.path()).OwnOrHandOver("recollect://x"));
  EXPECT_THAT(next.TakeLaunches(), ElementsAre("recollect://x"));
}

class DataFolderLogTest : public testing::Test, public CapturedLog {};

TEST_F(DataFolderLogTest, TheOwnerClearsWhatInterruptedSavesLeftAndNothingElse) {
  const TemporaryFolder scratch;
  const std::vector<std::string> drafts{"prefs.json.new", "push_token.new.0123abcd"};
  const std::vector<std::string> others{"prefs.json", "notes.new.txt", "x.new.0123abc", ".new"};
  Folder files(scratch.path());
  for (const auto& name : drafts) ASSERT_FALSE(files.Write(name, "draft"));
  for (const auto& name : others) ASSERT_FALSE(files.Write(name, "kept"));
  std::filesystem::create_directories(scratch.path() + "/prefs.json.bak.new/inside");

  DataFolder(scratch.path()).TryToOwn();
  for (const auto& name : drafts) EXPECT_FALSE(files.Exists(name)) << name;
  for (const auto& name : others) EXPECT_TRUE(files.Exists(name)) << name;
  EXPECT_TRUE(files.Exists("prefs.json.bak.new"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "prefs.json.bak.new is in the way: Directory not empty"));
}

}  // namespace
}  // namespace recollect
