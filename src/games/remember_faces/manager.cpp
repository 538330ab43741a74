/*
 * Runs a level as a chain of routines, each starting the next: get ready, look at the faces,
 * answer the questions, see the faces again. Faces and questions are both made in InitGame, before
 * anything is shown. From then on `questionRound` and `question_` say where the player is, and an
 * answer is what moves them on. `inGameStatus_` follows the phases and decides whether the clock
 * shows.
 */
#include "games/remember_faces/manager.h"

#include "engine/runtime.h"
#include "games/common/end_text.h"
#include "games/common/status_line.h"
#include "games/remember_faces/face.h"

namespace recollect {
namespace {

constexpr float kGetReadySeconds = 3;
constexpr float kSecondsOnAnswer = 1.5f;
constexpr float kSecondsBeforeReveal = 1;
constexpr float kEntranceSeconds = 0.2f;

}  // namespace

RF_GameManager::RF_GameManager()
    : LevelGameOf({.game = MemoryGames::RememberFaces,
                   .prefix = "RF",
                   .stopsMusicAtEnd = true,
                   .dailyIntro = false}) {}

void RF_GameManager::InitGame() {
  inGameStatus_ = RF_InGameStatus::Starting;
  const FaceList faces = _faceGenerator.GenerateFaces(level(), Rng());
  // The questions are drawn from the very faces that CreateFaces lays out, so both must get the
  // same list.
  questionList = GenerateQuestions(level(), faces, _faceGenerator, maxNumQuestionsType1, Rng());
  panel_Questions->DestroyChildren();
  CreateFaces(faces);
  // Done while the container is still hidden, ahead of the get-ready wait, so that the work does
  // not fall in the time for looking.
  for (const Image* part : _facesContainer->FindAll<Image>()) part->sprite().Prepare();
  StartRoutine(ShowFaces());
}

void RF_GameManager::CreateFaces(const FaceList& faces) {
  // Hidden until ShowFaces reveals it, so the faces cannot be studied during the get-ready text.
  _facesContainer->Hide().DestroyChildren();
  Node& grid = AddTileGrid(*_facesContainer, static_cast<int>(faces.size()));
  for (std::size_t i = 0; i < faces.size(); ++i) {
    AddFaceTile(grid, "Face_" + std::to_string(i), faces[i]);
  }
}

Routine RF_GameManager::ShowFaces() {
  panel_Faces->Show();
  advice_->Show();
  getReadyText->Show();
  co_await Seconds(kGetReadySeconds);

  getReadyText->Hide();
  _facesContainer->Show();
  inGameStatus_ = RF_InGameStatus::ShowTime;
  statusLine_->Say(ClockText(0));
  co_await HideFaces();
}

Routine RF_GameManager::HideFaces() {
  co_await CountDown(level().memoryTime_);
  panel_Faces->Hide();
  inGameStatus_ = RF_InGameStatus::Playing;
  // Taken after the countdown, so the time spent looking at the faces is not counted as play.
  startTime_ = GameTime();
  OfferTutorial();
  StartedPlaying();
  questionRound = 0;
  ShowQuestion();
}

// Needs `questionRound` to be a valid position in the list. It counts from 0, while the question
// is given a number that counts from 1.
void RF_GameManager::ShowQuestion() {
  panel_Questions->DestroyChildren();
  question_ = AddQuestion(*panel_Questions, questionList[questionRound], questionRound + 1,
                          QuestionCount());
  question_->Answered.Subscribe(*this,
                                [this](bool right) { StartRoutine(QuestionAnswered(right)); });
  StartTween().Fade(question_->node().SetOpacity(0), 1, kEntranceSeconds);
}

// A wrong answer leaves the score as it is. The wait keeps the answered question in view before
// the next replaces it.
Routine RF_GameManager::QuestionAnswered(bool right) {
  PlaySound(right ? correct_ : error_);
  if (right) score_ = ScoreAfterRightAnswer(score_, QuestionCount());
  co_await Seconds(kSecondsOnAnswer);
  NextQuestion();
}

void RF_GameManager::NextQuestion() {
  // Counted up before the comparison: with 5 questions, the answer to the one at position 4 makes
  // it 5 and ends the level.
  if (++questionRound == QuestionCount()) return EndLevel();
  ShowQuestion();
}

void RF_GameManager::EndLevel() {
  inGameStatus_ = RF_InGameStatus::Ending;
  // The last question is still on its panel here; RevealFaces removes it later.
  question_->RemoveQuestionTextAtEnd();
  FinishLevel(score_);
  StartRoutine(RevealFaces());
}

Routine RF_GameManager::RevealFaces() {
  co_await Seconds(kSecondsBeforeReveal);
  const Tween fade = StartTween().Fade(question_->node(), 0, kEntranceSeconds);
  // The fade works on the question's node, so the node may be destroyed only when the fade is
  // over.
  co_await fade.Finished();
  panel_Questions->DestroyChildren();
  advice_->Hide();
  panel_Faces->Show();
}

std::string RF_GameManager::EndTextCode() const {
  return EndTextCodeByBand("RF_levelcompleted_", score_, Rng());
}

bool RF_GameManager::ClockShows() const {
  return activeLayer_ == Layer::Game && inGameStatus_ == RF_InGameStatus::Playing;
}

}  // namespace recollect
