/*
 * Looks sprites up by name in the host's assets and has the display prepare them; an atlas is a
 * folder of such names.
 */
#include "engine/sprite.h"

#include "engine/runtime.h"
#include "platform/assets.h"
#include "platform/display.h"
#include "platform/host.h"

namespace recollect {

bool Sprite::Exists() const { return TheHost().assets().SpriteSize(name_).has_value(); }

void Sprite::Prepare() const { TheHost().display().Prepare(name_); }

std::vector<Sprite> SpriteAtlas::Sprites() const {
  std::vector<Sprite> sprites;
  for (std::string& name : TheHost().assets().SpritesIn(folder_))
    sprites.emplace_back(std::move(name));
  return sprites;
}

void SpriteAtlas::Prepare() const {
  for (const Sprite& sprite : Sprites()) sprite.Prepare();
}

// Folder "cards" and short name "ace" look up "cards/ace"; a name that the assets lack gives a
// default Sprite.
Sprite SpriteAtlas::GetSprite(std::string_view shortName) const {
  const Sprite sprite(folder_ + "/" + std::string(shortName));
  return sprite.Exists() ? sprite : Sprite();
}

}  // namespace recollect
