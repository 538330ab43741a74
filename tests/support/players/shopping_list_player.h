// What the player of the shopping list knows about the world.
#pragma once

#include <string>
#include <string_view>

namespace recollect {

/// What a picture of the shop shows, in the present language; empty for an unknown picture. It goes
/// by the picture's subject, never by its place in the atlas.
std::string NameOfProduct(std::string_view sprite);

}  // namespace recollect
