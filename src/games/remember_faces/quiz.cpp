/*
 * Writes a level's questions from the faces that were shown. GenerateQuestions draws a kind of
 * question at random from a shrinking pool, and QuizWriter fills in its answers, with strangers
 * from the face generator where new faces are needed. Answers are then shuffled, except where
 * their order carries the meaning. Faces must not be empty, since answers are picked from them.
 * The Random passed in makes all the choices here, the generator's included.
 */
#include "games/remember_faces/quiz.h"

#include <algorithm>
#include <numeric>

#include "engine/log.h"
#include "engine/random.h"

namespace recollect {

using namespace RememberFaces;

namespace {

constexpr int kMostWrongAnswers = 3;

// Draws without replacement: the item leaves the list and the rest keep their order. The list must
// not be empty, and Range has to exclude its upper bound, as begin() + size() is no element.
template <class T>
T TakeOne(std::vector<T>& items, Random& random) {
  const auto place = items.begin() + random.Range(0, static_cast<int>(items.size()));
  T item = std::move(*place);
  items.erase(place);
  return item;
}

std::vector<int> Numbers(int first, int count) {
  // A negative count gives an empty list. Numbers(1, 3) is 1, 2, 3.
  std::vector<int> numbers(std::max(count, 0));
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

/// Writes the questions about one set of faces.
struct QuizWriter {
  // These are references, so a writer must not outlive the arguments that it was made from.
  const RF_Level& level;
  const FaceList& faces;
  const RF_FaceGenerator& generator;
  Random& random;

  int FaceCount() const { return static_cast<int>(faces.size()); }
  int WrongAnswerCount() const { return std::min(FaceCount(), kMostWrongAnswers); }

  void GenerateAnswersHowMany(Question& question) const {
    int right = 0;
    for (const Face& face : faces) right += Has(face, question.questionNumCode) ? 1 : 0;
    question.answersList.push_back({.isCorrectAnswer = true, .number = right});

    // The wrong numbers come from 0 up to the number of faces, without the right one. With 5 faces
    // and 2 right, three are drawn from 0, 1, 3, 4, 5. After the erase there are as many
    // candidates as faces, so TakeOne does not run dry: a single face leaves one candidate and
    // asks for one wrong answer.
    std::vector<int> wrong = Numbers(0, FaceCount() + 1);
    std::erase(wrong, right);
    for (int i = 0; i < WrongAnswerCount(); ++i) {
      question.answersList.push_back({.number = TakeOne(wrong, random)});
    }
  }

  void GenerateAnswersWhoWas(Question& question) const {
    question.answersList.push_back({.isCorrectAnswer = true, .face = random.Pick(faces)});
    // Each stranger joins the known faces, so that the next one has to differ from it as well as
    // from the shown faces. When the generator finds no more, the question keeps fewer answers
    // than the level asks for.
    FaceList known = faces;
    while (std::ssize(question.answersList) < level.numberOfAnswers_) {
      const auto stranger = generator.GenerateFaceUnlike(known, level, random);
      if (!stranger) break;
      question.answersList.push_back({.face = *stranger});
      known.push_back(*stranger);
    }
  }

  /// There are no answers when no stranger can be found.
  void GenerateAnswersWhoWasnt(Question& question) const {
    const auto stranger = generator.GenerateFaceUnlike(faces, level, random);
    // The answers stay empty here, which makes GenerateQuestions drop the question.
    if (!stranger) return;
    FaceList shown = faces;
    for (int i = 0; i < WrongAnswerCount(); ++i) {
      question.answersList.push_back({.face = TakeOne(shown, random)});
    }
    question.answersList.push_back({.isCorrectAnswer = true, .face = *stranger});
  }

  void GenerateAnswersPlace(Question& question) const {
    const int place = random.Range(0, FaceCount());
    question.questionFace = faces[place];
    // One blank answer for each face, of which the one at the face's own index is right.
    question.answersList.resize(faces.size());
    question.answersList[place].isCorrectAnswer = true;
  }

  /// Moves each answer in turn to a random place.
  void ShuffleAnswers(std::vector<Answer>& answers) const {
    const int count = static_cast<int>(answers.size());
    std::vector<int> order = Numbers(0, count);
    for (int answer = 0; answer < count; ++answer) {
      std::erase(order, answer);
      // After the erase the list holds count - 1 entries, so every position from 0 to count - 1 is
      // valid, the end included.
      order.insert(order.begin() + random.Range(0, count), answer);
    }
    // Reading from a copy is needed, because writing in place would overwrite answers that are
    // still to be moved. With order 2, 0, 1 the first place receives the old third answer.
    const std::vector<Answer> dealt = answers;
    for (int i = 0; i < count; ++i) answers[i] = dealt[order[i]];
  }

  void GenerateAnswers(Question& question) const {
    switch (question.type) {
      case RF_QuestionType::HowMany: GenerateAnswersHowMany(question); break;
      case RF_QuestionType::WhoWas: GenerateAnswersWhoWas(question); break;
      case RF_QuestionType::WhoWasnt: GenerateAnswersWhoWasnt(question); break;
      // Returns past the shuffle: the index of a Place answer is the place on the board.
      case RF_QuestionType::Place: return GenerateAnswersPlace(question);
    }
    ShuffleAnswers(question.answersList);
  }
};

}  // namespace

bool RememberFaces::Has(const Face& face, Feature feature) {
  // Hair colour is tested apart from length, so a bald face with black hair counts for both Bald
  // and BlackHair.
  const ColorCode color = face.HairColor.Code;
  switch (feature) {
    case Feature::LongHair: return face.HairSprite.Length == HairLength::Long;
    case Feature::ShortHair: return face.HairSprite.Length == HairLength::Short;
    case Feature::Bald: return face.HairSprite.Length == HairLength::Bald;
    case Feature::BlackHair: return color == ColorCode::Hair_Black;
    case Feature::BlondHair: return color == ColorCode::Hair_Blond;
    case Feature::RedHair:
      return color == ColorCode::Hair_Red_1 || color == ColorCode::Hair_Red_2 ||
             color == ColorCode::Hair_Red_Tinted;
    case Feature::Mustache: return face.MustacheSprite.Type == MustacheType::Yes;
    case Feature::Beard: return face.ComplementSprite.Type == ComplementType::Beard;
    case Feature::Glasses: return face.ComplementSprite.Type == ComplementType::Glasses;
    case Feature::Hat: return face.ComplementSprite.Type == ComplementType::Hat;
  }
  return false;
}

std::string Question::TextCode() const {
  // Glasses in a HowMany question give "RF_question_1_9", while WhoWas gives "RF_question_2".
  // Renumbering either enum changes which texts are looked up.
  const std::string kind = "RF_question_" + std::to_string(static_cast<int>(type));
  if (type != RF_QuestionType::HowMany) return kind;
  return kind + "_" + std::to_string(static_cast<int>(questionNumCode));
}

std::vector<Question> GenerateQuestions(const RF_Level& level, const FaceList& faces,
                                        const RF_FaceGenerator& generator, int maxNumQuestionsType1,
                                        Random& random) {
  using enum RF_QuestionType;
  const QuizWriter writer{level, faces, generator, random};
  // The features are numbered from 1, like the enum. Numbers above kFeatureCount name no feature,
  // so the maximum should stay within it.
  std::vector<int> features = Numbers(1, maxNumQuestionsType1);
  std::vector kinds{WhoWas, WhoWasnt};
  // With a single face there would be just one place to choose.
  if (faces.size() > 1) kinds.push_back(Place);
  if (!features.empty()) kinds.push_back(HowMany);

  std::vector<Question> questions;
  while (std::ssize(questions) < level.numberOfQuestions_) {
    if (kinds.empty()) {
      LogError("[RememberFaces] There are too few questions for level {}", level.code_);
      break;
    }
    Question question{.type = TakeOne(kinds, random)};
    if (question.type == HowMany) {
      question.questionNumCode = static_cast<Feature>(TakeOne(features, random));
      // HowMany returns to the pool while it has features left, but as one entry, so many features
      // do not crowd out the other kinds. Two faces and four features allow at most 3 + 4 = 7
      // questions.
      if (!features.empty()) kinds.push_back(HowMany);
    }
    writer.GenerateAnswers(question);
    // A question without answers is dropped, but its kind stays used up, so the loop still comes
    // to an end.
    if (!question.answersList.empty()) questions.push_back(std::move(question));
  }
  return questions;
}

}  // namespace recollect
