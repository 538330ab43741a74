// Pictures are passed around by name; the host loads them when they are needed.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace recollect {

/// A picture, named by its source below assets/art/ without the ending: `Sprite("icons/home")`.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  explicit operator bool() const { return !name_.empty(); }
  bool Exists() const;
  /// Has the host load it in the background, so that the frame that first shows it need not.
  void Prepare() const;

  bool operator==(const Sprite&) const = default;

 private:
  std::string name_;
};

/// The pictures of one folder below assets/art/.
class SpriteAtlas {
 public:
  SpriteAtlas() = default;
  explicit SpriteAtlas(std::string folder) : folder_(std::move(folder)) {}

  /// Sorted by name, the same in every locale.
  std::vector<Sprite> Sprites() const;
  void Prepare() const;
  /// No sprite when the folder has none of that name.
  Sprite GetSprite(std::string_view shortName) const;

 private:
  std::string folder_;
};

}  // namespace recollect
