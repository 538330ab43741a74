/*
 * Plays the faces game on a simulated screen: advice, faces to remember, a series of questions,
 * and at the end the faces again. Some tests go past the screen to the manager and its face
 * generator, to restart at will or to cut the supply of parts. Questions follow one another after
 * a delay, so the tests step time between an answer and what they expect next. The last tests
 * check the shipped level table and the texts in all languages.
 */
#include "engine/random.h"
#include "engine/text_scan.h"
#include "foundation/localization.h"
#include "games/remember_faces/manager.h"
#include "games/remember_faces/wardrobe.h"
#include "platform/assets.h"
#include "shell/game_manager.h"
#include "support/game_test.h"
#include "support/screen_checks.h"

namespace recollect {
namespace {

using namespace RememberFaces;

class RememberFacesTest : public GameTest {
 protected:
  RememberFacesTest() : GameTest(MemoryGames::RememberFaces) {}

  // Looked up afresh on each call, since leaving a level may replace the manager. The game has to
  // be open.
  RF_GameManager& Manager() { return *Stage().FindFirst<RF_GameManager>(); }

  // Taps the first answer of the wanted kind and returns at once, so the list is not walked any
  // further after the tap. With no such answer nothing is tapped.
  void TapAnswer(bool right) {
    for (const auto& answer : Stage().FindFirst<RF_Question>()->answersList) {
      if (answer->isCorrectAnswer == right) return Tap(answer->node().name());
    }
  }
};

TEST_F(RememberFacesTest, APlayerWhoForgetsNothingWinsEveryLevel) { ExpectPlayerWinsEveryLevel(); }

TEST_F(RememberFacesTest, EveryBoardFitsEveryScreen) { ExpectTidyScreens({1, 10, 18, 30}); }

TEST_F(RememberFacesTest, EachWrongAnswerCostsItsShare) {
  OpenLevel(14);
  // Six questions are worth 100 / 6 = 16 points each, so five right answers make 80.
  EXPECT_EQ(Play(1), 80);
  Tap("PressRestartButton");
  EXPECT_EQ(Play(6), 0);
  // Over both plays: five right answers in the first, then 1 + 6 = 7 wrong ones for the other
  // sound.
  EXPECT_EQ(host().audio().TimesPlayed("remember_faces/clue"), 5);
  EXPECT_EQ(host().audio().TimesPlayed("remember_faces/doubt"), 7);
}

TEST_F(RememberFacesTest, AnswersAreMarkedAndTheLastGivesWayToTheFaces) {
  OpenLevel(3);
  for (const bool right : {true, false, true}) {
    StepUntil([this] { return CanTap("Answer_0"); }, 30);
    Step(0.5);
    TapAnswer(right);
    Step(0.5);
    EXPECT_EQ(Sees("Face/RightMark"), right);
    EXPECT_EQ(Sees("Face/WrongMark"), !right);
  }
  WaitFor("EndView");
  // When the end view comes, the last answers are still on the board; the faces replace them
  // within the next two seconds.
  EXPECT_TRUE(Sees("Answer_0"));
  EXPECT_FALSE(Sees("QuestionCard") || Sees("Face_0"));
  Step(2);
  EXPECT_TRUE(Sees("Face_0") && Sees("Face_1"));
  EXPECT_FALSE(Sees("Answer_0") || Sees("Advice"));

  Tap("PressRestartButton");
  Step(1);
  EXPECT_TRUE(Sees("Advice"));
  EXPECT_FALSE(Sees("Face_0"));
}

TEST_F(RememberFacesTest, OnlyTheFirstTapCountsAndLeavingDropsTheNextQuestion) {
  OpenLevel(3);
  WaitAndTap("Answer_0");
  TapAt(CentreOf("Answer_1"));
  Step(1.3);
  EXPECT_EQ(TextOf("QuestionNumber"), "Question 1 of 3");
  // The number may go up by one only; a second tap that counted could have moved the quiz on
  // twice.
  Step(3);
  EXPECT_EQ(TextOf("QuestionNumber"), "Question 2 of 3");

  Tap("Answer_0");
  // Leaves before the next question is due. If it were still pending, it would turn up in the new
  // play, which should only be getting ready.
  Back();
  WaitAndTap("Level_3_Button");
  Step(2);
  EXPECT_TRUE(Sees("GetReady"));
  EXPECT_FALSE(Sees("Question") || Sees("Face_0"));
  EXPECT_EQ(Play(), 100);
}

TEST_F(RememberFacesTest, TheClockCountsOnlyTheTimeSpentOnQuestions) {
  OpenLevel(1);
  WaitFor("Question");
  Step(9.2);
  Tap("PressTutorialButton");
  Step(30);
  Back();
  Step(1);
  // 9.2 + 1 = 10.2 seconds on the question; the 30 under the tutorial do not count.
  EXPECT_EQ(TextOf("StatusText"), "00:10");
}

TEST_F(RememberFacesTest, OnlyABeardTakesTheColourOfTheHair) {
  OpenLevel(30);
  for (int deal = 0; deal < 3; ++deal) {
    WaitFor("Face_0");
    Step(1);
    // Hair and complements are matched by index, which needs one of each per face, in the same
    // order.
    const auto hair = FindAll("HairFront");
    const auto complements = FindAll("Complement");
    ASSERT_EQ(complements.size(), 8U);
    for (std::size_t i = 0; i < complements.size(); ++i) {
      const bool beard = complements[i].sprite.starts_with("remember_faces/beard");
      EXPECT_EQ(complements[i].color, beard ? hair[i].color : palette::kWhite);
    }
    Manager().PressRestartButton();
    // Gives the old faces time to go, or the next wait could find them at once.
    Step(1);
  }
}

TEST_F(RememberFacesTest, ALevelWhosePartsAndQuestionsRunOutCanStillBeWon) {
  ExpectError("too few face parts");
  ExpectError("too few questions");
  OpenLevel(30);
  // The level is already dealt, so the cuts take effect only with the restart below.
  RF_FaceGenerator& parts = Manager()._faceGenerator;
  parts._mouthSprites.resize(1);
  parts._earSprites.resize(1);
  parts._hairSprites.resize(1);
  parts._hairColors.resize(1);
  parts._mustacheSprites.resize(1);
  parts._complementSprites.resize(1);
  Manager().maxNumQuestionsType1 = 1;
  Manager().PressRestartButton();

  WaitFor("Question", 60);
  // The number of questions left is not known here, so the loop runs to the end view, with a bound
  // in case it never comes.
  for (int asked = 0; asked < 4 && !Sees("EndView"); ++asked) {
    TapAnswer(true);
    Step(2.2);
  }
  // At most four right answers reach 100, so the shares follow the questions really made, not the
  // number the level wanted.
  EXPECT_EQ(ShownScore(), 100);
}

TEST_F(RememberFacesTest, TheShippedLevelsNeverRunOut) {
  BootToMenu();
  const std::string table = *TheHost().assets().ReadText("levels/RF_Levels.csv");
  const auto lines = NonEmptyLines(table);
  const RF_FaceGenerator parts = FaceWardrobe();
  for (int number = 1; number <= kLevels; ++number) {
    LevelRow row(lines.at(number));
    const RF_Level level = RF_Level::Read(row);
    // One lucky deal could hide a shortage, which shows as a list shorter than the level asks for.
    for (int deal = 0; deal < 50; ++deal) {
      const FaceList faces = parts.GenerateFaces(level, Rng());
      ASSERT_EQ(std::ssize(faces), level.faceAmount_);
      ASSERT_EQ(std::ssize(GenerateQuestions(level, faces, parts, kFeatureCount, Rng())),
                level.numberOfQuestions_);
    }
  }
}

TEST_F(RememberFacesTest, EveryQuestionFitsTheNarrowestScreenInEveryLanguage) {
  OpenLevel(1);
  Resize(kScreenSizes.front());
  Node& board = *Manager().panel_Questions;
  // Asks for one question per feature and three more, for WhoWas, WhoWasnt and Place.
  const RF_Level level{{}, 2, 5, kFeatureCount + 3, 2};
  const FaceList faces = FaceWardrobe().GenerateFaces(level, Rng());
  const auto questions = GenerateQuestions(level, faces, FaceWardrobe(), kFeatureCount, Rng());
  for (const Language language : Localization::Instance->languages()) {
    Localization::Instance->SetLanguage(language);
    for (const Question& question : questions) {
      // The board is reused, so the last question has to go before the next is laid out.
      board.DestroyChildren();
      AddQuestion(board, question, 10, 10);
      StepFrames();
      EXPECT_THAT(BrokenTexts(), testing::IsEmpty());
      EXPECT_FALSE(SeesText("<"));
    }
  }
}

TEST_F(RememberFacesTest, TheDailyRunOpensOnTheSelector) {
  BootToMenu();
  // Set before the game opens, since opening is what might bring up the daily introduction.
  GameManager::Instance->modoDailyChallengue = true;
  OpenGame(MemoryGames::RememberFaces);
  EXPECT_FALSE(Sees("DailyIntro"));
  EXPECT_TRUE(CanTap("Level_1_Button"));
}

}  // namespace
}  // namespace recollect
