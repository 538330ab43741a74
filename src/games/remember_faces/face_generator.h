// Draws faces at random from lists of parts, and tells how far two faces differ.
#pragma once

#include <optional>
#include <vector>

#include "games/remember_faces/face_parts.h"
#include "games/remember_faces/rules.h"

namespace recollect {

class Random;

using FaceList = std::vector<RememberFaces::Face>;

/// Of nine features; the skin's colour is not one of them.
int NumberOfDifferencesFaces(const RememberFaces::Face& a, const RememberFaces::Face& b);

/// No list may be empty. An entry that is listed twice comes up twice as often.
class RF_FaceGenerator {
 public:
  RememberFaces::Face GenerateNewFace(const RF_Level& levelRules, Random& random) const;
  /// One that differs from each of `others` in three features or more. When the parts offer none,
  /// that is logged.
  std::optional<RememberFaces::Face> GenerateFaceUnlike(const FaceList& others,
                                                        const RF_Level& levelRules,
                                                        Random& random) const;
  /// The faces that a level shows; fewer when the parts run out.
  FaceList GenerateFaces(const RF_Level& levelRules, Random& random) const;

  /// The first entry of that type, or else the first of all.
  const RememberFaces::MustacheStruct& GetMustache(RememberFaces::MustacheType type) const;
  const RememberFaces::ComplementStruct& GetComplement(RememberFaces::ComplementType type) const;

  std::vector<Sprite> _headSprites;
  std::vector<Sprite> _eyeSprites;
  std::vector<Sprite> _noseSprites;
  std::vector<Sprite> _earSprites;
  std::vector<RememberFaces::MouthStruct> _mouthSprites;
  std::vector<RememberFaces::HairStruct> _hairSprites;
  std::vector<Sprite> _hairSecondarySprites;
  std::vector<RememberFaces::MustacheStruct> _mustacheSprites;
  std::vector<RememberFaces::ComplementStruct> _complementSprites;
  Sprite _emptySprite;
  std::vector<RememberFaces::BiColorStruct> _skinColors;
  std::vector<RememberFaces::BiColorStruct> _hairColors;
};

}  // namespace recollect
