/*
 * Supplies the face generator with its sprites and colours, each tagged with the type or colour
 * code that the questions count by. Small helpers build the longer lists, and FaceWardrobe gathers
 * them into one value. The order of the lists matters, because the tutorial picks its faces by
 * position, and so do the tags, because a wrong one would make a counted answer disagree with the
 * picture.
 */
#include "games/remember_faces/wardrobe.h"

namespace recollect {

using namespace RememberFaces;

namespace {

// Takes the name without its folder: "hat_top" becomes "remember_faces/hat_top".
Sprite Part(const std::string& name) { return Sprite("remember_faces/" + name); }

// A mouth is two sprites, so both a _back and a _front picture must exist for every name used
// here.
MouthStruct Mouth(const std::string& name) {
  return {Part("mouth_" + name + "_back"), Part("mouth_" + name + "_front")};
}

/// A bald head keeps its sides and its eyebrows, since its hair colour is counted too.
std::vector<HairStruct> Hairstyles() {
  using enum HairLength;
  // The parted hair is listed twice, which gives long hair four entries, as many as short hair;
  // bald has three. The tutorial uses entries 1, 2 and 4 and relies on their lengths, so new
  // styles are best added at the end.
  return {
      {Part("hair_short_side"), Short},    {Part("hair_short_spiky"), Short},
      {Part("hair_short_curls"), Short},   {Part("hair_short_quiff"), Short},
      {Part("hair_long_parted"), Long},    {Part("hair_long_fringe"), Long},
      {Part("hair_long_swept"), Long},     {Part("hair_long_parted"), Long},
      {Part("hair_bald_curls"), Bald},     {Part("hair_bald_ring"), Bald},
      {Part("hair_bald_sideburns"), Bald},
  };
}

/// The hats are small and sit askew, so that the hair stays in view.
std::vector<ComplementStruct> Complements() {
  using enum ComplementType;
  // The two empty entries stand for a face without any extra. Freckles, the flower and the plaster
  // belong to no Feature, so they vary the faces without being asked about. A face has a single
  // complement, and therefore never a beard together with glasses or a hat.
  return {
      {Part("empty"), None},
      {Part("empty"), None},
      {Part("glasses_round"), Glasses},
      {Part("glasses_square"), Glasses},
      {Part("glasses_cat"), Glasses},
      {Part("beard_full"), Beard},
      {Part("beard_curly"), Beard},
      {Part("hat_top"), Hat},
      {Part("hat_straw"), Hat},
      {Part("hat_bowler"), Hat},
      {Part("freckles"), Freckles},
      {Part("flower"), Other},
      {Part("plaster"), Other},
  };
}

/// There is no brown, which could be taken for black, blond or red.
std::vector<BiColorStruct> HairColors() {
  using enum ColorCode;
  // All the red here uses Hair_Red_1, one of the three codes that count as red hair.
  constexpr BiColorStruct kBlack{Hair_Black, Rgb(0x34303E), Rgb(0x26232E)};
  constexpr BiColorStruct kBlond{Hair_Blond, Rgb(0xFFDB5C), Rgb(0xF0C244)};
  constexpr BiColorStruct kRed{Hair_Red_1, Rgb(0xEC5228), Rgb(0xD2431E)};
  // Black, blond and red are the colours that questions ask about. Being listed twice, they fill 6
  // of the 10 entries, while blue, purple, green and grey have one each. The tutorial takes
  // entries 0, 2 and 4 for its black, blond and red hair.
  return {
      kBlack,
      kBlack,
      kBlond,
      kBlond,
      kRed,
      kRed,
      {Hair_Blue, Rgb(0x4C94F0), Rgb(0x3B7BD4)},
      {Hair_Purple, Rgb(0xA468E0), Rgb(0x8B52C6)},
      {Hair_Green, Rgb(0x4DBE78), Rgb(0x3CA364)},
      {Hair_Grey, Rgb(0xC9CCD8), Rgb(0xB0B4C2)},
  };
}

std::vector<BiColorStruct> SkinColors() {
  using enum ColorCode;
  // The tutorial reads entries 0, 2 and 4, so the list needs at least five.
  return {
      {Skin_1, Rgb(0xFFE0CB), Rgb(0xF5C2A6)}, {Skin_2, Rgb(0xF8CBA4), Rgb(0xE9AF85)},
      {Skin_3, Rgb(0xE6AE7E), Rgb(0xD29464)}, {Skin_4, Rgb(0xC98E5E), Rgb(0xB2764A)},
      {Skin_5, Rgb(0xA8714A), Rgb(0x8F5A38)},
  };
}

}  // namespace

RF_FaceGenerator FaceWardrobe() {
  // Designated initializers must follow the order in which the members are declared, so a new list
  // goes where its member stands. The tutorial uses the first nose, the first ears and the last
  // back hair, and the first three heads, eyes and mouths. The empty moustache is tagged None,
  // which keeps a face that draws it out of the moustache count.
  return {
      ._headSprites = {Part("head_round"), Part("head_oval"), Part("head_square"),
                       Part("head_chubby")},
      ._eyeSprites = {Part("eyes_dots"), Part("eyes_wide"), Part("eyes_smiling"),
                      Part("eyes_lashes"), Part("eyes_wink")},
      ._noseSprites = {Part("nose_button"), Part("nose_round"), Part("nose_long"),
                       Part("nose_wide")},
      ._earSprites = {Part("ears_small"), Part("ears_big"), Part("ears_shell"), Part("ears_long")},
      ._mouthSprites = {Mouth("smile"), Mouth("laugh"), Mouth("grin"), Mouth("lips"),
                        Mouth("dimple")},
      ._hairSprites = Hairstyles(),
      ._hairSecondarySprites = {Part("back_hair_straight"), Part("back_hair_wavy"),
                                Part("back_hair_braids"), Part("back_hair_ringlets")},
      ._mustacheSprites = {{Part("empty"), MustacheType::None},
                           {Part("mustache_walrus"), MustacheType::Yes},
                           {Part("mustache_curled"), MustacheType::Yes},
                           {Part("mustache_brush"), MustacheType::Yes}},
      ._complementSprites = Complements(),
      ._emptySprite = Part("empty"),
      ._skinColors = SkinColors(),
      ._hairColors = HairColors(),
  };
}

}  // namespace recollect
