// Shows a drawn face, and lays out several of them.
#pragma once

#include <string>

#include "games/remember_faces/face_parts.h"
#include "theme/pieces.h"

namespace recollect {

inline constexpr float kTileCorner = 6;

/// Fills its parent with one picture for each part.
Node& AddFace(Node& parent, std::string name, const RememberFaces::Face& face);

/// A grid for that many tiles, as large as `area` allows. The shown faces, the faces on offer and
/// the places all use it, which is why a place stands where its face stood.
Node& AddTileGrid(Node& area, int tiles);
/// The next cell of such a grid; put one slab in it.
Node& AddTileCell(Node& grid);
/// Makes the top of a tile a pinned photograph of that face.
void PutFaceOnTile(Node& top, const RememberFaces::Face& face);
/// The next cell, with a face that is only to be looked at.
Node& AddFaceTile(Node& grid, std::string name, const RememberFaces::Face& face);

}  // namespace recollect
