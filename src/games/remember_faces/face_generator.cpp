/*
 * Draws a face part by part and redraws the whole face until it is unlike the ones it must not
 * resemble. GenerateFaces builds a level's set by feeding the faces found so far back into
 * GenerateFaceUnlike, which measures each draw with NumberOfDifferencesFaces. The level's rules
 * are applied inside GenerateNewFace, so every draw already keeps to them.
 */
#include "games/remember_faces/face_generator.h"

#include <algorithm>
#include <array>

#include "engine/log.h"
#include "engine/random.h"

namespace recollect {

using namespace RememberFaces;

namespace {

constexpr int kClearlyDifferent = 3;
constexpr int kShavedPercent = 80;
/// Nearly every first draw will do, so this many fail only when the parts have run out.
constexpr int kMostDraws = 500;

// Types without a switch of their own in the level, such as freckles, are allowed everywhere.
bool Allows(const RF_Level& level, ComplementType type) {
  switch (type) {
    case ComplementType::Glasses: return level.showGlasses_;
    case ComplementType::Beard: return level.showBeard_;
    case ComplementType::Hat: return level.showHat_;
    default: return true;
  }
}

// The list must not be empty, for `front` has no fallback. The result refers to an entry of the
// list and lasts only as long as that entry.
template <class Entry, class Type>
const Entry& FirstOfType(const std::vector<Entry>& entries, Type type) {
  for (const Entry& entry : entries) {
    if (entry.Type == type) return entry;
  }
  return entries.front();
}

}  // namespace

// The front and back hair count as one feature, so a face that differs in both gains 1, not 2.
// Hair colours are compared by code, so two entries with the same code are the same colour here.
int NumberOfDifferencesFaces(const Face& a, const Face& b) {
  const std::array differs{
      a.HeadSprite != b.HeadSprite,
      a.EyesSprite != b.EyesSprite,
      a.NoseSprite != b.NoseSprite,
      a.EarsSprite != b.EarsSprite,
      a.MouthSprite != b.MouthSprite,
      a.HairColor.Code != b.HairColor.Code,
      a.HairSprite.MainSprite != b.HairSprite.MainSprite ||
          a.HairSecondarySprite != b.HairSecondarySprite,
      a.MustacheSprite.MainSprite != b.MustacheSprite.MainSprite,
      a.ComplementSprite.MainSprite != b.ComplementSprite.MainSprite,
  };
  return static_cast<int>(std::count(differs.begin(), differs.end(), true));
}

Face RF_FaceGenerator::GenerateNewFace(const RF_Level& levelRules, Random& random) const {
  Face face;
  face.SkinColor = random.Pick(_skinColors);
  face.HeadSprite = random.Pick(_headSprites);
  face.EyesSprite = random.Pick(_eyeSprites);
  face.EarsSprite = random.Pick(_earSprites);
  face.NoseSprite = random.Pick(_noseSprites);
  face.MouthSprite = random.Pick(_mouthSprites);
  face.HairSprite = random.Pick(_hairSprites);
  face.HairColor = random.Pick(_hairColors);
  const bool longHair = face.HairSprite.Length == HairLength::Long;
  // Shorter hair gets the same empty sprite each time, so the back cannot make two such faces
  // differ.
  face.HairSecondarySprite = longHair ? random.Pick(_hairSecondarySprites) : _emptySprite;

  face.MustacheSprite = random.Pick(_mustacheSprites);
  const bool shaved = random.Range(0, 100) < kShavedPercent;
  // The beard switch governs the mustache too. Even where it is on, about 80 of 100 faces lose the
  // mustache that was drawn, and the rest may have drawn an entry without one.
  if (shaved || !levelRules.showBeard_) face.MustacheSprite = GetMustache(MustacheType::None);

  face.ComplementSprite = random.Pick(_complementSprites);
  // A forbidden piece is replaced, not drawn again, so strict levels show more plain faces. With
  // one entry each for none, glasses, beard and hat, a level that allows only glasses leaves three
  // faces in four without any.
  if (!Allows(levelRules, face.ComplementSprite.Type)) {
    face.ComplementSprite = GetComplement(ComplementType::None);
  }
  return face;
}

std::optional<Face> RF_FaceGenerator::GenerateFaceUnlike(const FaceList& others,
                                                         const RF_Level& levelRules,
                                                         Random& random) const {
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const Face face = GenerateNewFace(levelRules, random);
    const auto differs = [&face](const Face& other) {
      return NumberOfDifferencesFaces(face, other) >= kClearlyDifferent;
    };
    // With no others this is true at once, so the first face of a level is the first one drawn.
    if (std::all_of(others.begin(), others.end(), differs)) return face;
  }
  LogError("[RememberFaces] There are too few face parts for level {}", levelRules.code_);
  return std::nullopt;
}

// Each new face is compared with all before it, so any two in the result differ in at least three
// features. The first failure ends the list, and callers must go by its size rather than by
// `faceAmount_`.
FaceList RF_FaceGenerator::GenerateFaces(const RF_Level& levelRules, Random& random) const {
  FaceList faces;
  while (std::ssize(faces) < levelRules.faceAmount_) {
    const auto face = GenerateFaceUnlike(faces, levelRules, random);
    if (!face) break;
    faces.push_back(*face);
  }
  return faces;
}

const MustacheStruct& RF_FaceGenerator::GetMustache(MustacheType type) const {
  return FirstOfType(_mustacheSprites, type);
}

const ComplementStruct& RF_FaceGenerator::GetComplement(ComplementType type) const {
  return FirstOfType(_complementSprites, type);
}

}  // namespace recollect
