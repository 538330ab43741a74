/*
 * Tests that saved values survive failed writes, damaged files, passing read errors and a lack of
 * descriptors. Most cases run a store on in-memory files that record each changing operation and
 * fail a chosen range of them, then read the result through a copy that no longer fails. Others
 * use a real folder, where the kernel reports what was opened or cuts writes short. The last ones
 * play the whole game, once in a child process with few descriptors, and look at what the next
 * launch finds. A save is expected to go through a draft, a sync, a rename and a sync of the
 * folder, first for the backup and then for the file.
 */
#include "host/files/json_store.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <limits>
#include <set>

#include <fmt/ranges.h>

#include "app/app.h"
#include "host/files/data_folder.h"
#include "host/files/folder.h"
#include "host/files/temporary_folder.h"
#include "host/services/local_clients.h"
#include "support/captured_log.h"
#include "support/game_test.h"
#include "support/impostors.h"
#include "support/players/player.h"

namespace recollect {
namespace {

/// Counts the operations that change something, and fails those in a given range. A failed write
/// leaves half of its content, as a full disk does. What is in the way cannot be written over.
class FailingFiles : public MemoryFiles {
 public:
  // A listed name fails until its count is used up and then reads as usual, which is how an error
  // passes after a moment.
  std::error_code ReadUpTo(const std::string& name, std::uint64_t maxBytes, std::string& content,
                           std::uint64_t& size) const override {
    const auto failing = unreadable.find(name);
    if (failing == unreadable.end() || failing->second.times == 0) {
      return MemoryFiles::ReadUpTo(name, maxBytes, content, size);
    }
    --failing->second.times;
    return failing->second.error;
  }
  bool Exists(const std::string& name) const override {
    return inTheWay.contains(name) || MemoryFiles::Exists(name);
  }
  std::error_code Write(const std::string& name, std::string_view content) override {
    // This refusal comes before Next, so it is neither recorded nor counted in the failing range.
    if (inTheWay.contains(name)) return make_error_code(std::errc::directory_not_empty);
    const std::error_code error = Next("write " + name);
    // Only a full disk leaves a half behind, 5 bytes of 10 for instance. Any other failure leaves
    // the contents as they were.
    if (!error || error == std::errc::no_space_on_device) {
      MemoryFiles::Write(name, error ? content.substr(0, content.size() / 2) : content);
    }
    return error;
  }
  // Counts as two operations, a write and a sync, so either can be made to fail alone. After a
  // failed write no sync is recorded.
  std::error_code WriteSynced(const std::string& name, std::string_view content) override {
    const std::error_code error = Write(name, content);
    return error ? error : Next("sync " + name);
  }
  std::error_code SyncFolder() override { return Next("sync folder"); }
  std::error_code Rename(const std::string& from, const std::string& to) override {
    const std::error_code error = Next("rename to " + to);
    return error ? error : MemoryFiles::Rename(from, to);
  }

  // Forgets what was recorded, so that `first` counts from this call on. Fail(0, 0) ends the
  // failures.
  void Fail(std::size_t first, std::size_t count) {
    operations.clear();
    first_ = first;
    count_ = count;
  }

  std::vector<std::string> operations;
  std::set<std::string> inTheWay;
  std::error_code failure = make_error_code(std::errc::no_space_on_device);
  /// Reads of a file that fail so many times.
  struct Unreadable {
    std::error_code error;
    int times;
  };
  // Reading is const, yet it uses up the count.
  mutable std::map<std::string, Unreadable> unreadable;

 private:
  std::error_code Next(const std::string& operation) {
    // The position is the number of operations before this one: with first 2 and count 1, only the
    // third fails. Failed operations are recorded too, so a retry moves on through the range.
    const bool fails = operations.size() >= first_ && operations.size() < first_ + count_;
    operations.push_back(operation);
    return fails ? failure : std::error_code();
  }

  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

class JsonStoreTest : public testing::Test, public CapturedLog {
 protected:
  // Each call loads the files anew, as a separate run would, so a second call has an earlier save
  // to back up.
  void SaveScore(int score) {
    JsonStore store(files);
    store.SetInt("score", score);
    store.Save();
  }
  int ScoreAtNextLaunch() {
    // The copy takes only the MemoryFiles part, so the planned failures don't reach it, and
    // whatever loading moves or writes stays out of `files`.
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
  // This is not valid UTF-8. It must not keep the other values from being saved.
  first.SetString("broken", "a\xFF");
  first.SetInt("deleted", 1);
  first.DeleteKey("deleted");
  ExpectError("Cannot store");
  // JSON has no NaN. The value is refused and the earlier 0.1 stays, as the second store shows.
  first.SetFloat("tenth", std::numeric_limits<float>::quiet_NaN());
  first.Save();
  first.SetInt("unsaved", 1);

  const JsonStore second(disk);
  EXPECT_EQ(second.GetInt("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(second.GetFloat("whole"), 2);
  // A whole float stays a float on disk, so asking for it as an int gives the default.
  EXPECT_EQ(second.GetInt("whole", -1), -1);
  EXPECT_EQ(second.GetFloat("tenth"), 0.1f);
  EXPECT_EQ(second.GetString("text"), "Привет \"x\"\n");
  EXPECT_EQ(second.GetString("lowest", "none"), "none");
  EXPECT_FALSE(second.HasKey("deleted"));
  EXPECT_FALSE(second.HasKey("unsaved"));
}

TEST_F(JsonStoreTest, SyncsBeforeAndAfterRenamingAndWritesNothingUnchanged) {
  SaveScore(1);
  // With nothing saved before there is nothing to back up, hence four operations here and not
  // eight. The content is synced before the rename, so the name never leads to a file whose
  // content may still be lost, and the folder after it, so the rename itself lasts.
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
  // A single failure tests what follows a step that went wrong; eight in a row also cover clearing
  // up and further attempts that fail.
  for (const std::size_t failures : {std::size_t{1}, kSteps}) {
    for (std::size_t step = 0; step < kSteps; ++step) {
      SCOPED_TRACE(fmt::format("{} failures from step {}", failures, step));
      files = std::make_shared<FailingFiles>();
      SaveScore(1);
      JsonStore store(files);
      store.SetInt("score", 2);
      files->Fail(step, failures);
      store.Save();
      // Both 1 and 2 are right here: a failure after the last rename comes when the new score is
      // already in place.
      EXPECT_GE(ScoreAtNextLaunch(), 1);
      for (const char* draft : {"prefs.json.new", "prefs.json.bak.new"}) {
        EXPECT_FALSE(files->Exists(draft)) << draft << " is left";
      }

      files->Fail(0, 0);
      // The same store saves again without a new change, so it must remember that its last save
      // failed.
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
  // The backup and the file take four operations each, so their drafts are written at positions 0
  // and 4.
  ASSERT_EQ(files->operations.size(), 8);
  for (const std::size_t write : {0, 4}) {
    const std::string draft = files->operations[write].substr(std::string_view("write ").size());
    // A draft under another name must still be recognised as a draft, or one left by a crash could
    // not be told from other files.
    EXPECT_NE(Files::DraftOf(draft), "") << draft;
    EXPECT_FALSE(files->inTheWay.contains(draft)) << draft;
  }
  EXPECT_EQ(files->contents.size(), 2) << "no draft is left";
}

TEST_F(JsonStoreTest, ARefusalThatAnyNameWouldMeetIsNotWrittenAround) {
  for (const std::errc refusal :
       {std::errc::permission_denied, std::errc::operation_not_permitted,
        std::errc::read_only_file_system, std::errc::no_space_on_device}) {
    const std::error_code error = make_error_code(refusal);
    SCOPED_TRACE(error.message());
    files = std::make_shared<FailingFiles>();
    files->failure = error;
    // The range is longer than any save, so a second draft name would fail as well and would show
    // up in the count.
    files->Fail(0, 100);
    ExpectError("Cannot save prefs.json: prefs.json.new: " + error.message());
    SaveScore(1);
    EXPECT_EQ(files->operations.size(), 1) << "one draft was tried";
    // With no space left the draft was half written, so this also shows that it was removed.
    EXPECT_TRUE(files->contents.empty());
  }
}

TEST_F(JsonStoreTest, ADraftIsWrittenAndSyncedThroughOneDescriptor) {
  const TemporaryFolder folder;
  // Without IN_NONBLOCK the reading loop below would wait for ever once the queue is empty; with
  // it, read returns -1 and ends the loop.
  const Descriptor watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
  ASSERT_TRUE(watch);
  ASSERT_GE(inotify_add_watch(*watch, folder.path().c_str(), IN_OPEN | IN_CLOSE), 0);
  JsonStore store(std::make_shared<Folder>(folder.path()));
  store.SetInt("score", 1);
  store.Save();

  std::vector<std::string> draft;
  // The buffer is read as inotify_event structures and needs their alignment.
  alignas(inotify_event) std::array<char, 4096> events;
  for (ssize_t count; (count = read(*watch, events.data(), events.size())) > 0;) {
    for (ssize_t at = 0; at < count;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
      // Events about the watched folder itself carry no name and have a length of 0.
      if (event->len > 0 && std::string_view(event->name) == "prefs.json.new") {
        draft.push_back((event->mask & IN_OPEN)          ? "open"
                        : (event->mask & IN_CLOSE_WRITE) ? "close written"
                                                         : "close");
      }
      // Events vary in size: the name follows the fixed part, and `len` counts its padding too.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  // Reopening the draft to sync it would add another open and close to this list.
  EXPECT_EQ(draft, (std::vector<std::string>{"open", "close written"}));
  EXPECT_EQ(JsonStore(std::make_shared<Folder>(folder.path())).GetInt("score"), 1);
}

TEST_F(JsonStoreTest, ADamagedFileIsSetAsideAndTheBackupUsed) {
  // Nested this deeply, a parser that calls itself for each level could run out of stack.
  const std::string nested = std::string(200000, '[') + std::string(200000, ']');
  // Besides broken text there are well-formed files that don't fit: a list at the top, a bool, an
  // integer beyond the 32-bit limit of 2147483647 and a number beyond the range of a float.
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
    // The name for damaged files is already taken, so the new one must go to the next name and
    // leave the earlier one alone.
    files->contents["prefs.json.damaged"] = "earlier";

    EXPECT_EQ(JsonStore(files).GetInt("score"), 1);
    // The first store has already moved the damaged file away. The backup must still be there for
    // a launch that follows without a save.
    EXPECT_EQ(ScoreAtNextLaunch(), 1) << "though nothing was saved in between";
    SaveScore(3);
    EXPECT_EQ(ScoreAtNextLaunch(), 3);
    EXPECT_EQ(files->contents["prefs.json.damaged"], "earlier");
    // Compared as a bool, so a mismatch doesn't print 400,000 brackets.
    EXPECT_TRUE(files->contents.at("prefs.json.damaged2") == damage);
  }
}

TEST_F(JsonStoreTest, AFileThatCannotBeReadForAMomentIsNeverTakenForDamage) {
  const auto store = [](std::string_view level, int score) {
    return fmt::format(R"({{"level": "{}", "score": {}, "gone": 1}})", level, score);
  };
  // A read is tried again at once, and again at each save. A run that started from the backup
  // raised a score that was saved meanwhile: what is saved wins.
  const struct {
    // One failure is made good by the immediate second read: 2 + 1 = 3. Two make the run start
    // from the backup, 1 + 1 = 2, and the save then finds the saved 2. Four also use up both reads
    // of the first save, so only the second save gets through.
    int failures;
    int score;
  } cases[] = {{1, 3}, {2, 2}, {4, 2}};
  // These errors speak of the process, the system or access, and say nothing about the content.
  for (const auto error : {EMFILE, ENFILE, ENOMEM, EIO, EACCES, EINTR}) {
    for (const auto& [failures, score] : cases) {
      SCOPED_TRACE(fmt::format("{} reads fail with {}", failures, std::strerror(error)));
      files = std::make_shared<FailingFiles>();
      files->contents = {{"prefs.json", store("a", 2)}, {"prefs.json.bak", store("a", 1)}};
      // The generic category makes the message of the error the text that strerror gives, which
      // the warning is compared with.
      files->unreadable["prefs.json"] = {{error, std::generic_category()}, failures};
      {
        JsonStore run(files);
        run.SetInt("score", run.GetInt("score") + 1);
        run.SetString("level", "b");
        run.SetInt("won", 1);
        run.DeleteKey("gone");
        if (failures > 2) ExpectError("Cannot save prefs.json before what is saved can be read");
        run.Save();
        if (failures > 2) {
          EXPECT_EQ(ScoreAtNextLaunch(), 2) << "nothing older was written";
        }
        run.Save();
      }
      const JsonStore next(std::make_shared<MemoryFiles>(*files));
      EXPECT_EQ(next.GetInt("score"), score);
      // Both files hold level "a", so nothing was saved meanwhile that could stand against the
      // run's "b". The new key and the deleted one likewise carry over.
      EXPECT_EQ(next.GetString("level"), "b");
      EXPECT_EQ(next.GetInt("won"), 1);
      EXPECT_FALSE(next.HasKey("gone"));
      // The backup now holds what was saved before this run, not the older score 1.
      EXPECT_NE(files->contents.at("prefs.json.bak").find(R"("score": 2)"), std::string::npos);
      EXPECT_FALSE(files->Exists("prefs.json.damaged"));
      EXPECT_EQ(Logged(LogLevel::Warning, fmt::format("Cannot read prefs.json, which is kept as "
                                                      "it is: {}",
                                                      std::strerror(error))),
                failures > 1);
    }
  }
}

TEST_F(JsonStoreTest, ABackupThatCannotBeReadForAMomentIsKeptForWhenItCan) {
  for (const int failures : {1, 2, 4}) {
    SCOPED_TRACE(failures);
    files = std::make_shared<FailingFiles>();
    // The file is damaged and the backup can't be read yet, so with two failures or more the run
    // starts with neither. Saving only its own values then would lose score 1.
    files->contents = {{"prefs.json", "{"}, {"prefs.json.bak", R"({"score": 1})"}};
    files->unreadable["prefs.json.bak"] = {make_error_code(std::errc::io_error), failures};
    {
      JsonStore run(files);
      run.SetInt("won", 1);
      if (failures > 2) ExpectError("Cannot save prefs.json");
      run.Save();
      // With four failures this is the save that succeeds; the one before it had to refuse.
      run.Save();
    }
    const JsonStore next(std::make_shared<MemoryFiles>(*files));
    EXPECT_EQ(next.GetInt("score"), 1);
    EXPECT_EQ(next.GetInt("won"), 1);
    EXPECT_EQ(files->contents.at("prefs.json.damaged"), "{");
    EXPECT_FALSE(files->Exists("prefs.json.bak.damaged"));
  }
}

TEST_F(JsonStoreTest, ADamagedFileThatCannotBeMovedIsNotOverwritten) {
  files->contents["prefs.json"] = "{";
  // The damaged file can't be moved away while these operations fail. It has no backup, so writing
  // over it would destroy all that is left of it.
  files->Fail(0, 2);
  ExpectError("Cannot save");
  SaveScore(1);
  EXPECT_EQ(files->contents["prefs.json"], "{");
}

/// While it lives, every write of the process stops short at a few bytes, as on a full disk.
class ShortWrites {
 public:
  // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignored, it
  // lets the write fail with "File too large" instead.
  ShortWrites() : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit is lowered. The hard one stays, so the destructor may raise the limit
    // again without privileges.
    const rlimit few{kBytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &few);
  }
  ~ShortWrites() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }

 private:
  // Less than the shortest file of the test: {"score":2} alone takes 11 bytes.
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
    // The limit holds for the whole process, so it covers the save alone and is lifted before the
    // file is read back.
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
  // The drafts' names are taken before the game saves the level, so this save must find other
  // names.
  OpenLevel(1);
  EXPECT_EQ(Play(), 100);
  Relaunch();
  EXPECT_EQ(Progress(1), "1#100");
}

constexpr int kWon = 0;
constexpr int kNotWon = 1;

/// In a child process, which ends here: with the descriptors that a new process has and no more
/// than `limit` of them, launches on the folder as the game does, plays the first level of pairs
/// and quits.
[[noreturn]] void PlayWithFewDescriptors(const std::string& path, rlim_t limit) {
  // Closes everything above standard error that the fork took over from the test process, which
  // would otherwise use up the small limit.
  close_range(STDERR_FILENO + 1, ~0U, 0);
  const rlimit limits{limit, limit};
  if (setrlimit(RLIMIT_NOFILE, &limits) != 0) std::_Exit(kNotWon);
  bool won = false;
  // With so few descriptors anything may throw. That counts as not won, and no exception may leave
  // a function that must not return.
  try {
    DataFolder data(path);
    data.TryToOwn();
    Simulator app(
        [&](HeadlessHost& host, Engine& engine) {
          InstallLocalClients(host, {.dataFolder = data.files()});
          AddAppScenes(engine);
        },
        {.seed = 7, .dataFiles = data.files()});
    // Waits for the button to become tappable before it taps, since a scene may still be opening.
    const auto tapWhenItCan = [&](std::string_view name) {
      return app.StepUntil([&] { return app.CanTap(name); }) && app.TryTap(name);
    };
    // The steps run from left to right and the first that fails ends the chain. The last one waits
    // for the score in the store, so a win counts only once it is recorded.
    won = app.StepUntil([&] { return app.SceneName() == "Menu"; }, 20) &&
          tapWhenItCan("PairsOfCards_Button") && tapWhenItCan("Level_1_Button") &&
          tapWhenItCan("StartLevel") && Player(app).PlayLevel(MemoryGames::PairsOfCards) &&
          app.StepUntil([&] { return app.host().store().GetString("PC_Level_1") == "1#100"; });
    app.Quit();
  } catch (...) {
  }
  // _Exit runs no destructors or exit handlers, so the child doesn't remove the parent's temporary
  // folder or end its test framework.
  std::_Exit(won ? kWon : kNotWon);
}

TEST(FewDescriptorsTest, NoLevelWonBeforeOrInTheRunIsLostAndNoBestScoreFalls) {
  // In this style the child is a plain fork that goes on from here and plays in the parent's
  // folder. The other style starts the test program again, which would make a folder of its own.
  GTEST_FLAG_SET(death_test_style, "fast");
  // The backup is older; the first level has not been played yet.
  const std::string saved = R"({"PC_Level_2": "1#90", "PC_Level_3": "1#80"})";
  const std::string backup = R"({"PC_Level_2": "1#50"})";
  std::vector<rlim_t> won;
  // Three descriptors are the standard streams, so the smallest limit leaves a single one free.
  for (rlim_t limit = 4; limit <= 16; ++limit) {
    SCOPED_TRACE(fmt::format("{} descriptors", limit));
    const TemporaryFolder folder;
    Folder files(folder.path());
    ASSERT_FALSE(files.Write("prefs.json", saved));
    ASSERT_FALSE(files.Write("prefs.json.bak", backup));
    int status = 0;
    EXPECT_EXIT(
        PlayWithFewDescriptors(folder.path(), limit),
        [&](int exit) {
          status = exit;
          return WIFEXITED(exit);
        },
        "");
    if (WEXITSTATUS(status) == kWon) won.push_back(limit);

    // The next normal launch.
    DataFolder data(folder.path());
    ASSERT_TRUE(data.TryToOwn());
    const JsonStore next(data.files());
    // The level must be there exactly when the child said that it won.
    EXPECT_EQ(next.GetString("PC_Level_1"), WEXITSTATUS(status) == kWon ? "1#100" : "");
    // 90 comes from the saved file. The backup's 50 would mean that the best score fell.
    EXPECT_EQ(next.GetString("PC_Level_2"), "1#90");
    EXPECT_EQ(next.GetString("PC_Level_3"), "1#80");
    for (const char* aside : {"prefs.json.damaged", "prefs.json.bak.damaged"}) {
      EXPECT_FALSE(files.Exists(aside)) << aside;
    }
  }
  // Not every limit leaves enough for the game to start; most do.
  EXPECT_GE(won.size(), 6) << fmt::format("won with {}", fmt::join(won, ", "));
}

}  // namespace
}  // namespace recollect
