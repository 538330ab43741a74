// What a drawn face is made of. All pictures share one frame, so any of them fit together.
#pragma once

#include <cstdint>

#include "engine/sprite.h"
#include "platform/geometry.h"

namespace recollect::RememberFaces {

enum class ColorCode : std::uint8_t {
  None,
  Hair_Black,
  Hair_Blue,
  Hair_Purple,
  Hair_Brown,
  Hair_Blond,
  Hair_Red_1,
  Hair_Red_2,
  Hair_Red_Tinted,
  Hair_Green,
  Hair_Grey,
  Skin_1,
  Skin_2,
  Skin_3,
  Skin_4,
  Skin_5,
};

enum class HairLength : std::uint8_t { Bald, Short, Long };
enum class MustacheType : std::uint8_t { None, Yes };
enum class ComplementType : std::uint8_t { None, Glasses, Beard, Hat, Freckles, Other };

struct BiColorStruct {
  ColorCode Code = ColorCode::None;
  Color MainColor;
  Color SecondaryColor;  ///< A shade darker: ears, nose and lips, or the hair at the back.
};

struct MouthStruct {
  Sprite MainSprite;       ///< The lips, in the skin's shade.
  Sprite SecondarySprite;  ///< Over them, in its own colours.

  bool operator==(const MouthStruct&) const = default;
};

struct HairStruct {
  Sprite MainSprite;
  HairLength Length = HairLength::Bald;
};

struct MustacheStruct {
  Sprite MainSprite;
  MustacheType Type = MustacheType::None;
};

struct ComplementStruct {
  Sprite MainSprite;
  ComplementType Type = ComplementType::None;
};

struct Face {
  BiColorStruct SkinColor;
  Sprite HeadSprite;
  Sprite EarsSprite;
  Sprite EyesSprite;
  Sprite NoseSprite;
  MouthStruct MouthSprite;
  BiColorStruct HairColor;
  HairStruct HairSprite;
  Sprite HairSecondarySprite;  ///< At the back; only long hair has any.
  MustacheStruct MustacheSprite;
  ComplementStruct ComplementSprite;
};

}  // namespace recollect::RememberFaces
