// Every reader of outside text is fed damaged copies of a good one. For a longer run, best under
// the sanitizers:
//
//     RECOLLECT_FIRST_SEED=100 RECOLLECT_FUZZ_TIMES=500 play_tests --gtest_filter='Fuzz*'
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "engine/text.h"
#include "foundation/csv_reader.h"
#include "foundation/texts_container.h"
#include "games/common/level_game.h"
#include "host/common/web_address.h"
#include "host/files/json_store.h"
#include "host/files/temporary_folder.h"
#include "host/services/local_clients.h"
#include "play/mutator.h"
#include "play/random_player.h"
#include "promotion/links.h"
#include "promotion/utilities.h"
#include "support/app_test.h"
#include "support/effort.h"

namespace recollect {
namespace {

/// A base of the fixture, so that the files exist before the host that uses them.
struct FuzzedFiles {
  // Shared with the host, so a test can swap the stored text between two launches and read what
  // the app saved.
  std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
  TemporaryFolder folder;
};

// The tests damage a good text with Mutate, hand it to its reader and check what must hold for any
// input. Both the damage and the pokes at the app draw on `random`, so the same first seed repeats
// a run.
class FuzzTest : public FuzzedFiles, public AppTest {
 protected:
  // A reader may complain as much as it likes.
  FuzzTest() : AppTest({.dataFiles = files}) {
    SetLogSink([](LogLevel, std::string_view) {});
  }

  // With RECOLLECT_FUZZ_TIMES at 500, the usual 100 rounds become 50,000.
  static int Rounds(int usual) { return usual * NumberFromEnvironment("RECOLLECT_FUZZ_TIMES", 1); }
  std::string Asset(std::string_view name) { return *host().assets().ReadText(name); }

  /// The real ad clients, so that damaged settings reach them; the remote values stay scripted.
  void Assemble() override {
    InstallLocalClients(host(), {.dataFolder = std::make_shared<Folder>(folder.path())});
    // Has to follow the local clients, as it puts the scripted services in place of some of them.
    InstallScriptedServices(host().clients());
    AddAppScenes(engine());
  }

  /// Launches anew, and pokes at the menu and at one more scene.
  void ExpectToKeepWorking(const std::string& scene) {
    RandomPlayer player(*this, random.Range(0, 1 << 30));
    Step(8);
    // A fatal failure leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // end their own loop too.
    ASSERT_TRUE(player.FindTheMenu()) << DescribeScreen();
    Scroll(CentreOf("List"), 100);
    for (int taps = 0; taps < 3; ++taps) player.Tap();
    engine().scenes().Load(scene);
    Step(2);
    for (int taps = 0; taps < 3; ++taps) player.Tap();
    for (const std::string& url : host().device().openedUrls)
      ASSERT_TRUE(MayOpenInBrowser(url)) << url;
  }

  Random random{static_cast<std::uint64_t>(NumberFromEnvironment("RECOLLECT_FIRST_SEED", 1))};
};

TEST_F(FuzzTest, TheStore) {
  // The seed is fixed, so the good store comes from the same play whatever the first seed is.
  RandomPlayer player(*this, 1);
  for (int action = 0; action < 1500; ++action) player.Act();
  const std::string wellPlayed = files->contents.at("prefs.json");

  const auto scenes = engine().scenes().Names();
  for (int round = Rounds(100); round > 0; --round) {
    std::string damaged = wellPlayed;
    // In three rounds of four only values change, so that the text mostly parses and the damage
    // gets as far as the code that uses it. Every fourth round may break the JSON itself.
    for (int i = random.Range(1, 30); i > 0; --i) damaged = Mutate(damaged, random, round % 4 > 0);
    SCOPED_TRACE(damaged);
    files->contents = {{"prefs.json", damaged}};
    Restart();
    ASSERT_NO_FATAL_FAILURE(ExpectToKeepWorking(random.Pick(scenes)));
    Prefs().SetInt("Probe", round);
    Prefs().Save();
    // Read through a new store on the same files: after any damage the app must be able to save
    // again, and the result must parse.
    ASSERT_EQ(JsonStore(files).GetInt("Probe"), round);
  }
}

TEST_F(FuzzTest, TheRemoteDocuments) {
  const auto documents = nlohmann::json::parse(Asset("remote_config.json"));
  for (int round = Rounds(150); round > 0; --round) {
    for (const auto& [key, value] : documents.items()) {
      // A string is passed on bare, as dump() would put it in quotes and escape it.
      const std::string good = value.is_string() ? value.get<std::string>() : value.dump();
      // About one document in three stays whole, so damaged ones also meet good ones.
      remoteConfig().values[key] = random.Range(0, 3) == 0 ? good : Mutate(good, random);
    }
    SCOPED_TRACE(testing::PrintToString(remoteConfig().values));
    Restart();
    ASSERT_NO_FATAL_FAILURE(ExpectToKeepWorking(Utilities::_DefaultCrossPromoStoreSceneName));
  }
}

TEST_F(FuzzTest, TextTables) {
  const std::string good = Asset("texts/games.csv");
  auto& shown = Stage().AddChild("Sample").Centre({120, 60}).Add<Text>(TextStyle{20, 14});
  for (int round = Rounds(500); round > 0; --round) {
    const std::string damaged = Mutate(good, random);
    for (const CsvRow& row : CSVReader::Read(damaged)) ASSERT_GT(row.line, 1) << damaged;
    shown.Set(TextsContainer("fuzzed", damaged).GetText(Language::Russian, "level"));
    shown.Set(Mutate("<color=#F00>Почти <color=red>все</color></color>, да", random));
    // 14 is the lower size in the style above, and no text may shrink below it.
    ASSERT_GE(shown.FittedSize(), 14);
    if (round % 50 == 0) Picture();
  }
}

TEST_F(FuzzTest, LevelTables) {
  BootToMenu();
  for (const MemoryGame& game : GameCatalogue()) {
    engine().scenes().Load(MemberName(game.Game));
    StepFrames();
    const LevelGame& manager = *TreeTop().FindFirst<LevelGame>();
    const std::string good = Asset("levels/" + manager.traits().prefix + "_Levels.csv");
    // Uses the row reader of the game in the open scene, so each table is read as that game reads
    // it.
    LevelLoader loader(Prefs(), game.PP_LEVEL_PREFIX, manager.rowReader());
    for (int round = Rounds(200); round > 0; --round) {
      const std::string damaged = Mutate(good, random);
      loader.LoadLevels(damaged);
      int number = 0;
      // Whatever rows are lost, the levels left must be numbered 1, 2, 3 without a gap.
      for (const auto& level : loader.levels()) ASSERT_EQ(level->Number(), ++number) << damaged;
    }
  }
}

TEST_F(FuzzTest, Links) {
  BootToMenu();
  for (int round = Rounds(1000); round > 0; --round) {
    OpenLink(Mutate("recollect://open?challenges", random));
    const std::string link = Mutate("https://example.org/store?id=a%20b&pcn=1,2:3#top", random);
    // The damaged link is also the value of a parameter that it may already have, so its own ?, &
    // and # pass through the joining.
    Utilities::OpenURL(Utilities::AddParamsToURL(link, {{"pcn", link}}));
    // The exchange empties the list, so each round checks only the addresses that it opened.
    for (const std::string& url : std::exchange(host().device().openedUrls, {})) {
      ASSERT_TRUE(MayOpenInBrowser(url)) << url;
    }
  }
  // A link may have led anywhere, but the way back to the menu must remain.
  EXPECT_TRUE(RandomPlayer(*this, 1).FindTheMenu());
}

}  // namespace
}  // namespace recollect
