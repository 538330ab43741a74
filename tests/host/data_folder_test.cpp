#include "host/files/data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "host/files/temporary_folder.h"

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

}  // namespace
}  // namespace recollect
