// The parts and colours that the game's faces are drawn from.
#pragma once

#include "games/remember_faces/face_generator.h"

namespace recollect {

RF_FaceGenerator FaceWardrobe();

}  // namespace recollect
