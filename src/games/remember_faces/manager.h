// The flow of a level of remember faces: the faces are shown once, and then come the questions.
#pragma once

#include <cstdint>
#include <vector>

#include "games/common/level_game.h"
#include "games/remember_faces/question.h"

namespace recollect {

enum class RF_InGameStatus : std::uint8_t { ShowTime, Playing, Starting, Ending, TutorialOpened };

class RF_GameManager : public LevelGameOf<RF_Level, RF_InGameStatus> {
 public:
  RF_GameManager();

  Ref<Node> panel_Faces;
  Ref<Node> advice_;
  Ref<Node> getReadyText;
  Ref<Node> _facesContainer;
  Ref<Node> panel_Questions;
  RF_FaceGenerator _faceGenerator;
  /// How many of the features may be counted.
  int maxNumQuestionsType1 = RememberFaces::kFeatureCount;
  AudioClip correct_{"remember_faces/clue"};
  AudioClip error_{"remember_faces/doubt"};

 private:
  void InitGame() override;
  bool ClockShows() const override;
  std::string EndTextCode() const override;

  void CreateFaces(const FaceList& faces);
  Routine ShowFaces();
  Routine HideFaces();
  void ShowQuestion();
  Routine QuestionAnswered(bool right);
  void NextQuestion();
  void EndLevel();
  /// Once the result is in, the last answers give way to the faces that it was all about.
  Routine RevealFaces();
  int QuestionCount() const { return static_cast<int>(questionList.size()); }

  std::vector<RememberFaces::Question> questionList;
  int questionRound = 0;
  Ref<RF_Question> question_;  ///< The one being asked.
};

}  // namespace recollect
