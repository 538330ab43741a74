/*
 * Checks how a level table becomes a list of levels and how progress is kept beside it, and where
 * the bands of the closing texts change. Loading fills the list and writes a stored value for each
 * level, open or locked and its best score; saving a result updates that value and opens the next
 * level. The tests therefore load first, save next, and compare the stored strings.
 */
#include "games/common/level_loader.h"

#include "games/common/end_text.h"
#include "support/harness.h"

namespace recollect {
namespace {

class LevelLoaderTest : public EngineTest {
 protected:
  /// Each level has one whole-number column.
  LevelLoader loader{Prefs(), "X_Level_", [](LevelRow& row) {
                       // The number itself is dropped; reading it is what lets the row notice a
                       // missing or malformed column.
                       row.Int();
                       return std::make_shared<Level>();
                     }};

  // Windows line ends and a blank line are put in on purpose; three levels must still come out.
  void LoadThree() { loader.LoadLevels("Code,Size\r\n1,4\r\n\r\n2,5\r\n3,6\r\n"); }
  // The fourth key lies past the table and must stay empty, even after the last level is won.
  static std::vector<std::string> Stored() {
    return {Prefs().GetString("X_Level_1"), Prefs().GetString("X_Level_2"),
            Prefs().GetString("X_Level_3"), Prefs().GetString("X_Level_4")};
  }
};

TEST_F(LevelLoaderTest, KeepsTheBestScoreAndUnlocksTheNextLevelWonOrLost) {
  LoadThree();
  EXPECT_THAT(Stored(), testing::ElementsAre("1#0", "0#0", "0#0", ""));
  loader.SaveResult(*loader.levels()[0], 70);
  // A lower score than the 70 before it, so nothing changes.
  loader.SaveResult(*loader.levels()[0], 40);
  loader.SaveResult(*loader.levels()[1], 20);
  EXPECT_THAT(Stored(), testing::ElementsAre("1#70", "1#20", "1#0", ""));

  LoadThree();
  EXPECT_EQ(loader.NextToPlay()->code_, "3");
  loader.SaveResult(*loader.levels()[2], 100);
  loader.SaveResult(*loader.levels()[0], 90);
  EXPECT_THAT(Stored(), testing::ElementsAre("1#90", "1#20", "1#100", ""));
  // With a score on every level there is none left to try, and the last one is given.
  EXPECT_EQ(loader.NextToPlay()->code_, "3");
}

TEST_F(LevelLoaderTest, ADamagedValueCostsOnlyItsOwnLevel) {
  for (const char* damaged :
       {"", "1", "1#", "x#5", "1#5#5", "2#5", "1#101", "1#-1", "1#99999999999"}) {
    // Each value breaks the form in its own way: parts missing or surplus, a flag other than 0 or
    // 1, a score outside 0 to 100 or too large for an int. All are replaced by a locked level
    // without a score.
    Prefs().SetString("X_Level_2", damaged);
    Prefs().SetString("X_Level_3", "1#85");
    LoadThree();
    EXPECT_THAT(Stored(), testing::ElementsAre("1#0", "0#0", "1#85", "")) << damaged;
    EXPECT_EQ(loader.levels().size(), 3U);
  }
  EXPECT_TRUE(Logged("X_Level_2 is damaged"));
}

TEST_F(LevelLoaderTest, ABadRowIsLoggedWithItsLineAndEndsTheList) {
  ExpectError("Line 4");
  // A missing column, a word for a number, and code 7 where 2 is due. The good row after it is
  // dropped too.
  for (const std::string row : {"2", "2,five", "7,5"}) {
    loader.LoadLevels("Code,Size\n1,4\n\n" + row + "\n3,6");
    EXPECT_EQ(loader.levels().size(), 1U) << row;
  }
}

TEST(EndTextTest, TheBandsChangeAbove50And70And90) {
  Random random(1);
  for (const auto& [score, band] : std::vector<std::pair<int, char>>{
           {0, 'a'}, {50, 'a'}, {51, 'b'}, {70, 'b'}, {71, 'c'}, {90, 'c'}, {91, 'd'}}) {
    // With an empty prefix the code begins with its band letter.
    EXPECT_EQ(EndTextCodeByBand("", score, random).front(), band) << score;
  }
}

}  // namespace
}  // namespace recollect
