// The questions of a level and their answers, as plain values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/remember_faces/face_generator.h"

namespace recollect {
namespace RememberFaces {

enum class RF_QuestionType : std::uint8_t { HowMany = 1, WhoWas, WhoWasnt, Place };

/// What a `HowMany` question counts. The numbers are part of the text codes.
enum class Feature : std::uint8_t {
  LongHair = 1,
  ShortHair,
  Bald,
  BlackHair,
  BlondHair,
  RedHair,
  Mustache,
  Beard,
  Glasses,
  Hat,
};
inline constexpr int kFeatureCount = static_cast<int>(Feature::Hat);

bool Has(const Face& face, Feature feature);

struct Answer {
  bool isCorrectAnswer = false;
  int number = 0;  ///< Of `HowMany`.
  Face face;       ///< Of `WhoWas` and `WhoWasnt`.
};

struct Question {
  RF_QuestionType type = RF_QuestionType::HowMany;
  Feature questionNumCode{};  ///< Of `HowMany`.
  Face questionFace;          ///< Of `Place`, whose answers are in the order of the faces.
  std::vector<Answer> answersList;

  std::string TextCode() const;
};

}  // namespace RememberFaces

/// `HowMany` asks once about each of the first `maxNumQuestionsType1` features at most, and every
/// other kind comes once at most. When they run out, that is logged and the list is shorter.
std::vector<RememberFaces::Question> GenerateQuestions(const RF_Level& level, const FaceList& faces,
                                                       const RF_FaceGenerator& generator,
                                                       int maxNumQuestionsType1, Random& random);

}  // namespace recollect
