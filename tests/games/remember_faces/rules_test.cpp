/*
 * Tests the rules of the faces game without a screen: reading a level row, adding up the score,
 * making faces and building questions. The fixture uses the real wardrobe with a seeded random
 * source; its helper deals the faces first, keeps them for the test to compare, and then builds
 * the questions from them. As dealing is left to chance, the tests repeat deals and check what
 * must hold for each, or count how often something turns up.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/random.h"
#include "games/remember_faces/quiz.h"
#include "games/remember_faces/wardrobe.h"
#include "support/captured_log.h"

namespace recollect {
namespace {

using namespace RememberFaces;

RF_Level LevelOf(std::string_view line) {
  LevelRow row(line);
  const RF_Level level = RF_Level::Read(row);
  // A fault is reported but does not stop the test, so a mistyped row shows here before it
  // confuses later checks.
  EXPECT_EQ(row.fault(), "");
  return level;
}

class QuizTest : public testing::Test, public CapturedLog {
 protected:
  std::vector<Question> Ask(std::string_view line, int features = kFeatureCount) {
    const RF_Level level = LevelOf(line);
    // Kept in the fixture, so a test can compare the shown faces with the answers.
    faces = generator.GenerateFaces(level, random);
    return GenerateQuestions(level, faces, generator, features, random);
  }

  /// Of a thousand faces.
  int CountWith(Feature feature, std::string_view line) {
    const RF_Level level = LevelOf(line);
    int count = 0;
    for (int i = 0; i < 1000; ++i) count += Has(generator.GenerateNewFace(level, random), feature);
    return count;
  }

  /// Leaves a few faces that are only just far enough apart, or too near.
  void KeepOnlyHeadsEyesAndNoses() {
    // A part with one choice is alike in every face, so only heads, eyes and noses can differ.
    // Moustaches need no cut here, as the row used with this helper allows no beards, and then
    // there are none.
    generator._earSprites.resize(1);
    generator._mouthSprites.resize(1);
    generator._hairSprites.resize(1);
    generator._hairColors.resize(1);
    generator._complementSprites.resize(1);
  }

  RF_FaceGenerator generator = FaceWardrobe();
  Random random{7};
  FaceList faces;
};

TEST(RememberFacesRulesTest, ARowHasADecimalTimeAndFlagsInAnyCase) {
  const RF_Level level = LevelOf("1,3,7.5,4,2,TRUE,false,True");
  EXPECT_EQ(level.memoryTime_, 7.5f);
  EXPECT_TRUE(level.showBeard_ && !level.showGlasses_ && level.showHat_);
  // In turn: a time that is no number, a flag that is neither True nor False, 0 and 10 faces, no
  // question, and 1 and 10 answers.
  for (const char* line :
       {"1,3,7s,4,2,True,True,True", "1,3,7,4,2,1,True,True", "1,0,7,4,2,True,True,True",
        "1,10,7,4,2,True,True,True", "1,3,7,0,2,True,True,True", "1,3,7,4,1,True,True,True",
        "1,3,7,4,10,True,True,True"}) {
    LevelRow row(line);
    RF_Level::Read(row);
    EXPECT_NE(row.fault(), "") << line;
  }
}

TEST(RememberFacesRulesTest, RightAnswersAddEqualSharesAndAbove90IsFull) {
  struct Case {
    int questions, right, score;
  };
  // Shares are cut to whole points: 100 / 3 = 33, so two right give 66, and the third makes 99,
  // which is lifted to 100. Nine of ten make exactly 90 and stay there, while 19 of 20 make 95 and
  // already count as full.
  for (const Case& c : std::vector<Case>{{3, 2, 66},
                                         {3, 3, 100},
                                         {6, 5, 80},
                                         {6, 6, 100},
                                         {10, 9, 90},
                                         {20, 19, 100},
                                         {20, 20, 100}}) {
    int score = 0;
    // Each result goes into the next call, so a score lifted to 100 early must also stay at 100.
    for (int i = 0; i < c.right; ++i) score = ScoreAfterRightAnswer(score, c.questions);
    EXPECT_EQ(score, c.score) << c.right << " of " << c.questions;
  }
}

TEST_F(QuizTest, ALevelShowsOnlyWhatItAllowsAndFewMoustaches) {
  constexpr std::string_view kGlasses = "1,1,5,1,2,False,True,False";
  EXPECT_GT(CountWith(Feature::Glasses, kGlasses), 0);
  for (const Feature feature : {Feature::Mustache, Feature::Beard, Feature::Hat}) {
    EXPECT_EQ(CountWith(feature, kGlasses), 0);
  }
  constexpr std::string_view kBeards = "1,1,5,1,2,True,False,False";
  EXPECT_EQ(CountWith(Feature::Glasses, kBeards), 0);
  // About 15 faces in a hundred; the margin of 40 leaves room for chance in a thousand draws.
  EXPECT_NEAR(CountWith(Feature::Mustache, kBeards), 150, 40);
}

TEST_F(QuizTest, SkinMakesNoDifferenceAndBothPicturesOfTheHairMakeOne) {
  const Face face = generator.GenerateNewFace({}, random);
  Face other = face;
  other.SkinColor = {};
  EXPECT_EQ(NumberOfDifferencesFaces(face, other), 0);
  other.HairSecondarySprite = {};
  // The second picture of the hair makes one difference, and clearing the first as well adds none;
  // the count of 2 below comes from the colour.
  EXPECT_EQ(NumberOfDifferencesFaces(face, other), 1);
  other.HairSprite = {};
  other.HairColor.Code = ColorCode::Hair_Brown;
  EXPECT_EQ(NumberOfDifferencesFaces(face, other), 2);
  EXPECT_EQ(NumberOfDifferencesFaces(face, {}), 9);
}

TEST_F(QuizTest, ShownFacesAndStrangersAllDifferInThreeFeatures) {
  KeepOnlyHeadsEyesAndNoses();
  for (int deal = 0; deal < 20; ++deal) {
    // Zero features keeps HowMany questions out, so apart from Place only the two kinds that offer
    // faces remain.
    for (const Question& question : Ask("1,2,5,3,3,False,False,False", 0)) {
      if (question.type == RF_QuestionType::Place) continue;
      FaceList all = faces;
      for (const Answer& answer : question.answersList) {
        // In WhoWasnt the right answer is the stranger; in WhoWas the wrong ones are. Only
        // strangers are added, since the other answers repeat shown faces and would differ from
        // them in nothing.
        const bool stranger =
            answer.isCorrectAnswer == (question.type == RF_QuestionType::WhoWasnt);
        if (stranger) all.push_back(answer.face);
      }
      for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) EXPECT_GE(NumberOfDifferencesFaces(all[i], all[j]), 3);
      }
    }
  }
}

TEST_F(QuizTest, NoQuestionComesTwiceAndEachOffersWhatItsFacesAllow) {
  using enum RF_QuestionType;
  using Sizes = std::map<RF_QuestionType, std::size_t>;
  // HowMany and WhoWasnt offer one answer more than there are faces, but four at most: 2 for one
  // face, 3 for two, 4 for nine. WhoWas takes the number from the row, and Place has an answer for
  // each face but is not asked about a single one.
  for (const auto& [line, expected] : std::vector<std::pair<const char*, Sizes>>{
           {"1,1,5,12,5,True,True,True", {{HowMany, 2}, {WhoWas, 5}, {WhoWasnt, 2}}},
           {"1,2,5,13,2,True,True,True", {{HowMany, 3}, {WhoWas, 2}, {WhoWasnt, 3}, {Place, 2}}},
           {"1,9,5,13,6,True,True,True", {{HowMany, 4}, {WhoWas, 6}, {WhoWasnt, 4}, {Place, 9}}},
       }) {
    std::set<std::string> asked;
    Sizes sizes;
    for (const Question& question : Ask(line)) {
      // The insertion fails if the same text code was asked before.
      EXPECT_TRUE(asked.insert(question.TextCode()).second);
      sizes[question.type] = question.answersList.size();
    }
    EXPECT_EQ(sizes, expected) << line;
  }
}

TEST_F(QuizTest, TheRightAnswerCanStandAnywhere) {
  std::set<int> places;
  for (int deal = 0; deal < 20; ++deal) {
    for (const Question& question : Ask("1,4,5,5,4,True,True,True")) {
      // Four faces give a HowMany question four answers, so the index stays within the list.
      for (int i = 0; i < 4 && question.type == RF_QuestionType::HowMany; ++i) {
        if (question.answersList[i].isCorrectAnswer) places.insert(i);
      }
    }
  }
  EXPECT_EQ(places.size(), 4U);
}

}  // namespace
}  // namespace recollect
