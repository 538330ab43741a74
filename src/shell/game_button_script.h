// A game's tile on the menu: its icon, its title and how many of its levels are finished.
#pragma once

#include <string>

#include "engine/image.h"
#include "engine/slider.h"
#include "engine/text.h"
#include "foundation/set_text.h"
#include "shell/memory_games.h"

namespace recollect {

class GameButtonScript : public Component {
 public:
  static constexpr int NUMBER_OF_LEVELS = 30;

  void Initialize(MemoryGames game, const std::string& gameTitleTextCode);
  /// Makes this the tile of a game that is still to come.
  void InitializeFakeButton(Sprite sprite);

  void PressGameButton() const { PressGameButton(game_); }
  static void PressGameButton(MemoryGames game);

  Sprite defaultIconSprite_{"game_icons/Default"};
  SpriteAtlas gameIconsSpriteAtlas_{"game_icons"};
  Ref<Image> gameIcon_;
  Ref<Graphic> iconGround_;
  Ref<Node> comingSoonText_;
  Ref<Node> new_game_img;
  Ref<SetText> gameNameSetText_;
  Ref<Text> levelProgressText_;
  Ref<Slider> levelProgressBar_;

 private:
  MemoryGames game_ = MemoryGames::ComingSoon;
};

inline constexpr float kGameTileHeight = 152;

/// The template of a tile.
Node& AddGameButton(Node& parent);

}  // namespace recollect
