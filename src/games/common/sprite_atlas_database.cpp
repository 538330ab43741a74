/*
 * Loads the sprite atlases that a scene lists and serves their pictures by position, by name or at
 * random. AddAtlases fills `_atlases`, OnCreate turns that list into two maps, and the lookups
 * read only the maps. Positions stay valid because the stored lists are not changed after that.
 */
#include "games/common/sprite_atlas_database.h"

#include <array>

#include "engine/random.h"
#include "engine/runtime.h"

namespace recollect {
namespace {

/// In the order of `SpriteAtlasType`.
constexpr std::array kAtlasFolders{
    "game_icons",
    "faces_and_names/men",
    "faces_and_names/women",
    "shopping_list/items",
    "find_the_new/cards",
    "pairs_of_cards/animals",
    "pairs_of_cards/food",
    "pairs_of_cards/flowers",
    "pairs_of_cards/home",
    "pairs_of_cards/professions",
    "pairs_of_cards/transport",
    "pairs_of_cards/gifts",
    "pairs_of_cards/butterflies",
};

}  // namespace

void SpriteAtlasDatabase::OnCreate() {
  Instance = *this;
  // The list is read just this once, so it must be complete by now. If a type is listed twice, the
  // later atlas wins.
  for (const auto& [type, atlas] : _atlases) {
    _atlasDict[type] = atlas;
    _spriteListDict[type] = atlas.Sprites();
  }
}

const std::vector<Sprite>& SpriteAtlasDatabase::GetSpriteList(SpriteAtlasType type) const {
  return _spriteListDict.at(type);
}

std::vector<Sprite> SpriteAtlasDatabase::GetSpriteList(const std::vector<int>& ids,
                                                       SpriteAtlasType type) const {
  std::vector<Sprite> sprites;
  sprites.reserve(ids.size());
  // Order and repeats are kept: ids 4, 1, 4 give three sprites, the first and last the same.
  for (const int id : ids) sprites.push_back(GetSprite(id, type));
  return sprites;
}

int SpriteAtlasDatabase::GetObjectsCount(SpriteAtlasType type) const {
  return static_cast<int>(GetSpriteList(type).size());
}

const Sprite& SpriteAtlasDatabase::GetSprite(int id, SpriteAtlasType type) const {
  // `at` checks the position, so a negative id fails too: it converts to a huge unsigned one.
  return GetSpriteList(type).at(id);
}

Sprite SpriteAtlasDatabase::GetSpriteByName(std::string_view name, SpriteAtlasType type) const {
  return _atlasDict.at(type).GetSprite(name);
}

const Sprite& SpriteAtlasDatabase::GetRandomSprite(SpriteAtlasType type) const {
  // The upper bound has to be exclusive, as the count is one past the last position; an empty list
  // has nothing to draw.
  return GetSprite(Rng().Range(0, GetObjectsCount(type)), type);
}

std::vector<Sprite> SpriteAtlasDatabase::GetRandomSpriteList(int n, SpriteAtlasType type) const {
  // A copy, because drawn sprites are removed from it and the shared list must keep its positions.
  std::vector<Sprite> remaining = GetSpriteList(type);
  std::vector<Sprite> drawn;
  while (std::ssize(drawn) < n && !remaining.empty()) {
    const auto sprite = remaining.begin() + Rng().Range(0, static_cast<int>(remaining.size()));
    // Moved out before the erase, which invalidates the iterator. Asking for 5 out of 3 ends after
    // 3, when nothing remains.
    drawn.push_back(std::move(*sprite));
    remaining.erase(sprite);
  }
  return drawn;
}

SpriteAtlasDatabase& AddAtlases(Node& root, std::initializer_list<SpriteAtlasType> types) {
  auto& database = root.AddChild("SpriteAtlasDatabase").Add<SpriteAtlasDatabase>();
  for (const SpriteAtlasType type : types) {
    // The type's number is the index into the folders, so a new type needs its folder at the same
    // position: Faces_Women is 2 and takes the third.
    database._atlases.push_back(
        {type, SpriteAtlas(kAtlasFolders.at(static_cast<std::size_t>(type)))});
  }
  return database;
}

}  // namespace recollect
