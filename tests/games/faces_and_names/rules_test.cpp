/*
 * Checks how names are read from a comma-separated table, how a cast of faces and offered names is
 * drawn from them, and how the score and the cell sizes come out. The fixture holds one table and
 * one seeded random source, so draws within a test differ but repeat from run to run. Because
 * initials stand for gender in the test data, one letter is enough to tie a name to a face.
 */
#include "games/faces_and_names/rules.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/random.h"
#include "games/common/aspect_factor.h"
#include "support/captured_log.h"

namespace recollect {
namespace {

using testing::ElementsAre;

/// Men's names and faces start with M, women's with W.
constexpr std::string_view kTable = R"(French,SEXO,English,Notes,German
1,MUJER,Wendy,x,Wiebke
2,HOMBRE,Mark,x,Max
3,HOMBRE,Matt,x,Moritz
4,MUJER,Willa,x,Wanda
5,HOMBRE,Mike,x,Malte
6,MUJER,Wren,x,Wilma
)";

class CastTest : public testing::Test, public CapturedLog {
 protected:
  FC_Cast Choose(int persons, int labels, bool sameGender) {
    FC_Level level;
    level.personAmount_ = persons;
    level.namesAmount_ = labels;
    level.sameGender_ = sameGender;
    return ChooseCast(level, names, {Sprite("M1"), Sprite("M2")}, {Sprite("W1"), Sprite("W2")},
                      random);
  }

  Names names{kTable, Language::English};
  Random random{1};
};

TEST_F(CastTest, TheTableIsReadByLanguageAndGenderAndABadRowIsSkipped) {
  // The expectation comes first because reading the table already logs the error.
  ExpectError("codigo is \"OTRO\"");
  NameTextsContainer texts(std::string(kTable) + "7,OTRO,Sam,x,Kim\n");
  EXPECT_EQ(TimesLogged("OTRO"), 2);
  // Men come before women, each group in the order of its rows.
  EXPECT_THAT(texts.TryGetAllText(Language::German),
              ElementsAre("Max", "Moritz", "Malte", "Wiebke", "Wanda", "Wilma"));

  // French heads the column of row numbers, so it is no language here. Merging adds Italian but
  // leaves the English list as it was, without Zoe.
  texts.Merge("Id,SEXO,English,Italian\n1,MUJER,Zoe,Pia\n");
  EXPECT_THAT(texts.GetLanguages(),
              ElementsAre(Language::English, Language::German, Language::Italian));
  EXPECT_EQ(texts.GetText(Language::English, "MUJER"), (NameList{"Wendy", "Willa", "Wren"}));
  ExpectError("OTRO Key Not Found");
  EXPECT_FALSE(texts.GetText(Language::English, "OTRO"));
}

TEST_F(CastTest, NamesFollowTheLanguageAndAreEnglishWhereItHasNoColumn) {
  for (const Language language : {Language::French, Language::German, Language::English}) {
    names.ReloadNames(language);
    // Six labels take all three men and all three women, so the first man of the table is there
    // whatever the draw.
    EXPECT_THAT(Choose(2, 6, false).names,
                testing::Contains(language == Language::German ? "Max" : "Mark"));
  }
}

TEST_F(CastTest, GendersAlternateOrAreAllAlikeAndNothingComesTwice) {
  std::set<int> menInMixedCasts;
  for (int deal = 0; deal < 40; ++deal) {
    const FC_Cast mixed = Choose(3, 5, false);
    std::set<std::string> faces;
    int men = 0;
    for (const PersonStruct& person : mixed.persons) {
      EXPECT_EQ(person.name_[0], person.faceSprite_.name()[0]);
      EXPECT_THAT(mixed.names, testing::Contains(person.name_));
      faces.insert(person.faceSprite_.name());
      men += person.name_[0] == 'M' ? 1 : 0;
    }
    menInMixedCasts.insert(men);
    EXPECT_EQ(faces.size(), 3U);
    EXPECT_EQ(std::set(mixed.names.begin(), mixed.names.end()).size(), 5U);

    const FC_Cast alike = Choose(2, 3, true);
    const std::string initial = alike.persons[0].faceSprite_.name().substr(0, 1);
    EXPECT_THAT(alike.names, testing::Each(testing::StartsWith(initial)));
  }
  // Three alternating persons hold two men or one, depending on which gender begins.
  EXPECT_THAT(menInMixedCasts, ElementsAre(1, 2));
}

TEST_F(CastTest, WhenNamesOrFacesRunOutTheCastIsSmaller) {
  ExpectError("too few names or faces");
  // One gender has two faces and three names, which caps the eight persons and twelve labels asked
  // for.
  const FC_Cast cast = Choose(8, 12, true);
  EXPECT_EQ(cast.persons.size(), 2U);
  EXPECT_EQ(cast.names.size(), 3U);
}

TEST(FacesAndNamesRulesTest, EachWrongNameHalvesTheScoreAndNoneRightIsNothing) {
  std::vector<int> scores;
  for (int errors = 0; errors <= 8; ++errors) scores.push_back(ComputeFinalScore(errors, 8));
  // Halves are cut to whole points: 100 / 8 = 12.5 gives 12, and 100 / 128 gives 0.
  EXPECT_THAT(scores, ElementsAre(100, 50, 25, 12, 6, 3, 1, 0, 0));
  // Two errors alone would leave 25, but here they are all the names there are.
  EXPECT_EQ(ComputeFinalScore(2, 2), 0);
}

TEST(FacesAndNamesRulesTest, CellsGrowWithTheScreenInWholeUnits) {
  const FC_BoardLayout phone = FC_CellResizer::SetGLGparams2(7, AspectFactor(0.5625f));
  EXPECT_EQ(phone.columns, 4);
  EXPECT_EQ(phone.namesCellSize.x, 73);
  EXPECT_NEAR(FC_CellResizer::SetGLGparams2(5, 0).personsCellSize.y, 157.71, 0.01);
  // A count of nine has no layout, which shows as zero columns.
  EXPECT_EQ(FC_CellResizer::SetGLGparams2(9, 1).columns, 0);
}

}  // namespace
}  // namespace recollect
