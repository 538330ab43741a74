/*
 * Checks how launches of the game share one data folder. The first to own it holds a lock, and
 * later ones leave their links in a file that the owner collects with TakeLaunches. Owning the
 * folder also clears drafts of interrupted saves, and the last test sets such drafts beside names
 * that differ from them only slightly.
 */
#include "host/files/data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "host/files/temporary_folder.h"
#include "host/services/download_cache.h"
#include "support/captured_log.h"

namespace recollect {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DataFolderTest, LaterLaunchesHandTheirLinksToTheOwner) {
  const TemporaryFolder scratch;
  const std::string path = scratch.path() + "/not/yet/there";
  DataFolder first(path);
  // The folder does not exist yet and is made on the way. The owner's own link is not queued, so
  // there is nothing to take.
  ASSERT_TRUE(first.OwnOrHandOver("recollect://own"));
  EXPECT_THAT(first.TakeLaunches(), IsEmpty());

  EXPECT_FALSE(DataFolder(path).OwnOrHandOver("recollect://open?challenges"));
  // A launch without a link is still handed over, as an empty string, so the owner learns of it.
  EXPECT_FALSE(DataFolder(path).OwnOrHandOver(""));
  EXPECT_THAT(first.TakeLaunches(), ElementsAre("recollect://open?challenges", ""));
  EXPECT_THAT(first.TakeLaunches(), IsEmpty());

  using std::filesystem::perms;
  // The links file may be read and written by its owner alone.
  EXPECT_EQ(std::filesystem::status(path + "/links").permissions(),
            perms::owner_read | perms::owner_write);
}

TEST(DataFolderTest, AKilledOwnerLeavesNoLock) {
  const TemporaryFolder scratch;
  const auto ownAndDie = [&] {
    DataFolder folder(scratch.path());
    // This runs in the child process of the death test. SIGKILL cannot be caught, so no destructor
    // gets to release the lock. If the folder could not be owned, the child would not die by the
    // signal and the test would fail.
    if (folder.TryToOwn()) std::raise(SIGKILL);
  };
  EXPECT_EXIT(ownAndDie(), testing::KilledBySignal(SIGKILL), "");

  DataFolder next(scratch.path());
  EXPECT_TRUE(next.TryToOwn());
  // A refused third launch shows that the new owner really holds the lock.
  EXPECT_FALSE(DataFolder(scratch.path()).OwnOrHandOver("recollect://x"));
  EXPECT_THAT(next.TakeLaunches(), ElementsAre("recollect://x"));
}

class DataFolderLogTest : public testing::Test, public CapturedLog {};

TEST_F(DataFolderLogTest, TheOwnerClearsWhatInterruptedSavesLeftAndNothingElse) {
  const TemporaryFolder scratch;
  const std::string entry = DownloadCache::NameOf("url");
  // The drafts of the files that the game writes, and nothing of the player's that looks like one.
  const std::vector<std::string> drafts{
      "prefs.json.new",           "prefs.json.bak.new.0123abcd",
      "remote_values.json.new",   "push_token.new.0123abcd",
      "images/" + entry + ".new", "images/" + entry + ".new.89abcdef"};
  // Near misses: unknown names, capital or seven hex digits where a draft has eight small ones,
  // and a doubled ending.
  const std::vector<std::string> others{"prefs.json",
                                        "notes.new",
                                        "letter.txt.new",
                                        "thesis.tex.new.cafebabe",
                                        "diary.new.DEADBEEF",
                                        "backup.new.new",
                                        "prefs.json.new.new",
                                        "prefs.json.new.0123ABCD",
                                        "prefs.json.new.0123abc",
                                        "x.new.0123abcd",
                                        ".new",
                                        "images/photo.jpg.new",
                                        "images/" + entry + ".new.new"};
  std::filesystem::create_directories(scratch.path() + "/images");
  std::filesystem::create_directories(scratch.path() + "/empty.new");
  // A folder with something inside sits where a draft could be. It cannot be removed, so it stays
  // and a warning is logged.
  std::filesystem::create_directories(scratch.path() + "/prefs.json.bak.new/inside");
  Folder files(scratch.path());
  for (const auto& name : drafts) ASSERT_TRUE(std::ofstream(scratch.path() + "/" + name)) << name;
  for (const auto& name : others) ASSERT_TRUE(std::ofstream(scratch.path() + "/" + name)) << name;

  DataFolder data(scratch.path());
  data.TryToOwn();
  DownloadCache(data.files(), "images", 1000, 1000).Read("url");
  const auto exists = [&](const std::string& name) {
    // The status of a link itself is asked for, so a link to nothing would still count as
    // existing.
    return std::filesystem::exists(std::filesystem::symlink_status(scratch.path() + "/" + name));
  };
  for (const auto& name : drafts) {
    EXPECT_FALSE(exists(name)) << name;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name. For
    // names under images/ only the part after the slash is left, as in the log.
    const std::string_view inFolder = std::string_view(name).substr(name.rfind('/') + 1);
    EXPECT_TRUE(
        Logged(LogLevel::Info, fmt::format("Removed {}, which an interrupted save left", inFolder)))
        << name;
  }
  for (const auto& name : others) EXPECT_TRUE(exists(name)) << name;
  EXPECT_TRUE(exists("empty.new"));
  EXPECT_TRUE(exists("prefs.json.bak.new"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "prefs.json.bak.new is in the way: Directory not empty"));
}

}  // namespace
}  // namespace recollect
