#include "host/files/json_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <limits>
#include <set>

#include "host/files/folder.h"
#include "host/files/temporary_folder.h"
#include "support/captured_log.h"
#include "support/game_test.h"
#include "support/impostors.h"

namespace recollect {
namespace {

/// Counts the operations that change something, and fails those in a given range. A failed write
/// leaves half of its content, as a full disk does. What is in the way cannot be written over.
class FailingFiles : public MemoryFiles {
 public:
  std::error_code Write(const std::string& name, std::string_view content) override {
    if (inTheWay.contains(name)) return make_error_code(std::errc::directory_not_empty);
    const std::error_code error = Next("write " + name);
    MemoryFiles::Write(name, error ? content.substr(0, content.size() / 2) : content);
    return error;
  }
  std::error_code Sync(const std::string& name) override { return Next("sync " + name); }
  std::error_code SyncFolder() override { return Next("sync folder"); }
  std::error_code Rename(const std::string& from, const std::string& to) override {
    const std::error_code error = Next("rename to " + to);
    return error ? error : MemoryFiles::Rename(from, to);
  }

  void Fail(std::size_t first, std::size_t count) {
    operations.clear();
    first_ = first;
    count_ = count;
  }

  std::vector<std::string> operations;
  std::set<std::string> inTheWay;

 private:
  std::error_code Next(const std::string& operation) {
    const bool fails = operations.size() >= first_ && operations.size() < first_ + count_;
    operations.push_back(operation);
    return fails ? make_error_code(std::errc::no_space_on_device) : std::error_code();
  }

  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

class JsonStoreTest : public testing::Test, public CapturedLog {
 protected:
  void SaveScore(int score) {
    JsonStore store(files);
    store.SetInt("score", score);
    store.Save();
  }
  int ScoreAtNextLaunch() {
    return JsonStore(std::make_shared<MemoryFiles>(*files)).GetInt("score");
  }

  std::shared_ptr<FailingFiles> files = std::make_shared<FailingFiles>();
};

TEST_F(JsonStoreTest, SavedValuesComeBackFromDiskWithTheirTypes) {
  const TemporaryFolder folder;
  const auto disk = std::make_shared<Folder>(folder.path());
  JsonStore first(disk);
  first.SetInt("lowest", std::numeric_limits<int>::min());
  first.SetFloat("whole", 2);
  first.SetFloat("tenth", 0.1f);
  first.SetString("text", "Привет \"x\"\n");
  first.SetString("broken", "a\xFF");
  first.SetInt("deleted", 1);
  first.DeleteKey("deleted");
  ExpectError("Cannot store");
  first.SetFloat("tenth", std::numeric_limits<float>::quiet_NaN());
  first.Save();
  first.SetInt("unsaved", 1);

  const JsonStore second(disk);
  EXPECT_EQ(second.GetInt("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(second.GetFloat("whole"), 2);
  EXPECT_EQ(second.GetInt("whole", -1), -1);
  EXPECT_EQ(second.GetFloat("tenth"), 0.1f);
  EXPECT_EQ(second.GetString("text"), "Привет \"x\"\n");
  EXPECT_EQ(second.GetString("lowest", "none"), "none");
  EXPECT_FALSE(second.HasKey("deleted"));
  EXPECT_FALSE(second.HasKey("unsaved"));
}

TEST_F(JsonStoreTest, SyncsBeforeAndAfterRenamingAndWritesNothingUnchanged) {
  SaveScore(1);
  EXPECT_EQ(files->operations,
            (std::vector<std::string>{"write prefs.json.new", "sync prefs.json.new",
                                      "rename to prefs.json", "sync folder"}));
  files->operations.clear();
  SaveScore(1);
  EXPECT_TRUE(files->operations.empty());
}

TEST_F(JsonStoreTest, AFailureAtAnyStepLosesNothingAndIsTriedAgain) {
  ExpectError("No space left on device");
  constexpr std::size_t kSteps = 8;  // Four each for the backup and the file.
  for (const std::size_t failures : {std::size_t{1}, kSteps}) {
    for (std::size_t step = 0; step < kSteps; ++step) {
      SCOPED_TRACE(fmt::format("{} failures from step {}", failures, step));
      files = std::make_shared<FailingFiles>();
      SaveScore(1);
      JsonStore store(files);
      store.SetInt("score", 2);
      files->Fail(step, failures);
      store.Save();
      EXPECT_GE(ScoreAtNextLaunch(), 1);

      files->Fail(0, 0);
      store.Save();
      EXPECT_EQ(ScoreAtNextLaunch(), 2);
    }
  }
}

TEST_F(JsonStoreTest, WhatCannotBeClearedFromADraftsNameIsWrittenAround) {
  files->inTheWay = {"prefs.json.new", "prefs.json.bak.new"};
  SaveScore(1);
  files->operations.clear();
  SaveScore(2);
  EXPECT_EQ(ScoreAtNextLaunch(), 2);
  EXPECT_NE(files->contents.at("prefs.json.bak").find("\"score\": 1"), std::string::npos);
  ASSERT_EQ(files->operations.size(), 8);
  for (const std::size_t write : {0, 4}) {
    const std::string draft = files->operations[write].substr(std::string_view("write ").size());
    EXPECT_TRUE(Files::IsDraft(draft)) << draft;
    EXPECT_FALSE(files->inTheWay.contains(draft)) << draft;
  }
  EXPECT_EQ(files->contents.size(), 2) << "no draft is left";
}

TEST_F(JsonStoreTest, ADamagedFileIsSetAsideAndTheBackupUsed) {
  const std::string nested = std::string(200000, '[') + std::string(200000, ']');
  const std::vector<std::string> damages{"",
                                         R"({"score": 2)",
                                         "[2]",
                                         R"({"score": true})",
                                         R"({"score": 99999999999})",
                                         R"({"score": 1e300})",
                                         std::string(64, '\0'),
                                         R"({"score": )" + nested + "}"};
  for (const std::string& damage : damages) {
    SCOPED_TRACE(damage.substr(0, 30));
    files = std::make_shared<FailingFiles>();
    SaveScore(1);
    SaveScore(2);
    files->contents["prefs.json"] = damage;
    files->contents["prefs.json.damaged"] = "earlier";

    EXPECT_EQ(JsonStore(files).GetInt("score"), 1);
    EXPECT_EQ(ScoreAtNextLaunch(), 1) << "though nothing was saved in between";
    SaveScore(3);
    EXPECT_EQ(ScoreAtNextLaunch(), 3);
    EXPECT_EQ(files->contents["prefs.json.damaged"], "earlier");
    EXPECT_TRUE(files->contents.at("prefs.json.damaged2") == damage);
  }
}

TEST_F(JsonStoreTest, ADamagedFileThatCannotBeMovedIsNotOverwritten) {
  files->contents["prefs.json"] = "{";
  files->Fail(0, 2);
  ExpectError("Cannot save");
  SaveScore(1);
  EXPECT_EQ(files->contents["prefs.json"], "{");
}

/// While it lives, every write of the process stops short at a few bytes, as on a full disk.
class ShortWrites {
 public:
  ShortWrites() : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit few{kBytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &few);
  }
  ~ShortWrites() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }

 private:
  static constexpr rlim_t kBytes = 10;
  rlimit before_{};
  void (*signal_)(int);
};

TEST_F(JsonStoreTest, AReallyFullDiskKeepsTheSavedFile) {
  const TemporaryFolder folder;
  const auto disk = std::make_shared<Folder>(folder.path());
  JsonStore store(disk);
  store.SetInt("score", 1);
  store.Save();
  store.SetInt("score", 2);
  ExpectError("Cannot save prefs.json: prefs.json.new: File too large");
  {
    const ShortWrites full;
    store.Save();
  }
  EXPECT_EQ(JsonStore(disk).GetInt("score"), 1);
}

/// The whole game on a data folder on disk.
class SavedGameTest : TemporaryFolder, public GameTest {
 protected:
  SavedGameTest()
      : GameTest(MemoryGames::PairsOfCards,
                 {.dataFiles = std::make_shared<Folder>(TemporaryFolder::path())}) {}

  std::string Path(const std::string& name) const { return TemporaryFolder::path() + "/" + name; }
};

TEST_F(SavedGameTest, ALevelWonIsKeptThoughSomethingThatCannotBeClearedHoldsEachDraftsName) {
  ASSERT_FALSE(Folder(Path("")).Write("elsewhere", "not the game's"));
  for (const char* draft : {"prefs.json.new", "prefs.json.bak.new"}) {
    Plant(Impostor::FullFolder, Path(draft), Path("elsewhere"));
  }
  OpenLevel(1);
  EXPECT_EQ(Play(), 100);
  Relaunch();
  EXPECT_EQ(Progress(1), "1#100");
}

}  // namespace
}  // namespace recollect
