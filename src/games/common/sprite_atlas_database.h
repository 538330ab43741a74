// Hands out the pictures of a scene's atlases in a fixed order, so that a position always names the
// same picture.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"

namespace recollect {

enum class SpriteAtlasType : std::uint8_t {
  GameIcons,
  Faces_Men,
  Faces_Women,
  SL_Items,
  FN_Cards,
  PC_Animales,
  PC_Comida,
  PC_Flores,
  PC_Hogar,
  PC_Profesiones,
  PC_Transportes,
  PC_Regalos,
  PC_Mariposas,
};

struct AtlasReference {
  SpriteAtlasType Type;
  SpriteAtlas Atlas;
};

/// Asking for a type that the scene does not list, or a position beyond its list, ends the program.
class SpriteAtlasDatabase : public Component {
 public:
  /// The one created last.
  static inline Ref<SpriteAtlasDatabase> Instance;

  /// Sorted by name.
  const std::vector<Sprite>& GetSpriteList(SpriteAtlasType type) const;
  std::vector<Sprite> GetSpriteList(const std::vector<int>& ids, SpriteAtlasType type) const;
  int GetObjectsCount(SpriteAtlasType type) const;
  const Sprite& GetSprite(int id, SpriteAtlasType type) const;
  Sprite GetSpriteByName(std::string_view name, SpriteAtlasType type) const;
  const Sprite& GetRandomSprite(SpriteAtlasType type) const;
  /// That many different ones, or all there are.
  std::vector<Sprite> GetRandomSpriteList(int n, SpriteAtlasType type) const;

  std::vector<AtlasReference> _atlases;

 private:
  void OnCreate() override;

  std::map<SpriteAtlasType, SpriteAtlas> _atlasDict;
  std::map<SpriteAtlasType, std::vector<Sprite>> _spriteListDict;
};

/// Add it before the game's manager, which reads it as it is created.
SpriteAtlasDatabase& AddAtlases(Node& root, std::initializer_list<SpriteAtlasType> types);

}  // namespace recollect
