// The read-only files that ship with the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace recollect {

/// Names are looked up among the files that the build made; a name is never used as a path.
class Assets {
 public:
  virtual ~Assets() = default;

  /// A text file by its name below assets/: "levels/PC_Levels.csv", "settings.json".
  virtual std::optional<std::string> ReadText(std::string_view name) const = 0;
  /// The text files directly in a folder, sorted, named as `ReadText` takes them.
  virtual std::vector<std::string> TextsIn(std::string_view folder) const = 0;

  /// The pixel size of a picture, named by its source below assets/art/ without the ending
  /// ("icons/home"); nothing when there is no such picture.
  virtual std::optional<Vec2> SpriteSize(std::string_view name) const = 0;
  /// The full names of the pictures directly in a folder, sorted bytewise.
  virtual std::vector<std::string> SpritesIn(std::string_view folder) const = 0;

  /// A sound is named by its file below assets/sounds/ without the ending ("ui/click").
  virtual bool HasSound(std::string_view name) const = 0;
};

}  // namespace recollect
