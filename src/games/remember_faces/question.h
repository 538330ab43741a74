// One question on the screen: a card with its words, and a button for each answer.
#pragma once

#include <string>
#include <vector>

#include "games/remember_faces/quiz.h"
#include "theme/pieces.h"

namespace recollect {

/// The board's height without the card: where the faces and then the answers stand.
inline constexpr float kAnswersHeight = 364;
inline constexpr float kQuestionCardHeight = 112;

class RF_Answer : public Component {
 public:
  /// Takes the colour and the mark of a right or a wrong answer.
  void ShowResult();

  bool isCorrectAnswer = false;
  Ref<PushButton> button;
};

/// "Answer_<index>" with a number on it; its parent places it.
RF_Answer& AddNumberAnswer(Node& parent, int index, const RememberFaces::Answer& answer);

/// The words of a question, with what it counts picked out in colour.
std::string QuestionWords(const RememberFaces::Question& question);

class RF_Question : public Component {
 public:
  /// The first tap is the only one that counts.
  void ButtonPressed(RF_Answer& answer);
  void DeactivateAnswers();
  /// Leaves only the answers.
  void RemoveQuestionTextAtEnd() { card->Hide(); }

  /// With whether the answer was right.
  Signal<bool> Answered;

  Ref<Node> card;
  std::vector<Ref<RF_Answer>> answersList;
};

/// Fills the board. `number` counts from 1 up to `total`.
RF_Question& AddQuestion(Node& board, const RememberFaces::Question& question, int number,
                         int total);

}  // namespace recollect
