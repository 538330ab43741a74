// The files that the build left in the assets folder, as its index lists them, and the pictures
// that arrive while the game runs.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "host/painting/bitmap.h"
#include "platform/assets.h"

namespace recollect {

/// Beside the executable, or in ../share/recollect/assets once installed. Throws if in neither.
const std::string& AssetsFolder();

/// The bytes of a file in the assets folder, by its path there; nothing, and the reason in the log,
/// when it cannot be read. Any thread may call it.
std::optional<std::string> ReadBundledFile(const std::string& folder, std::string_view name);

class BundledAssets : public Assets {
 public:
  explicit BundledAssets(std::string folder = AssetsFolder());

  std::optional<std::string> ReadText(std::string_view name) const override;
  std::vector<std::string> TextsIn(std::string_view folder) const override;
  std::optional<Vec2> SpriteSize(std::string_view name) const override;
  std::vector<std::string> SpritesIn(std::string_view folder) const override;
  bool HasSound(std::string_view name) const override { return sounds_.contains(name); }

  /// Makes a picture (see `DecodePicture`, which any thread may call) a sprite like the bundled
  /// ones, replacing any of that name.
  void AddPicture(const std::string& name, Bitmap picture);
  /// Stands in for a bundled text file, or adds one.
  void AddText(const std::string& name, std::string content);

  /// Decodes a sprite; nothing when it is unknown or unreadable.
  std::optional<Bitmap> LoadPicture(std::string_view name) const;
  bool IsBundledPicture(std::string_view name) const;
  /// For a name that `IsBundledPicture`. Any thread may call it.
  std::optional<Bitmap> DecodeBundledPicture(std::string_view name) const;
  /// Changes whenever a picture is replaced, so that copies of it can be dropped.
  int pictureRevision() const { return pictureRevision_; }
  /// The bytes of a sound's file; nothing when there is no such sound or it cannot be read. Any
  /// thread may call it.
  std::optional<std::string> ReadSound(std::string_view name) const;

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  std::optional<std::string> ReadFile(std::string_view name) const {
    return ReadBundledFile(folder_, name);
  }

  std::string folder_;
  ByName<Vec2> spriteSizes_;
  ByName<Bitmap> addedPictures_;
  ByName<std::optional<std::string>> texts_;  ///< With the content only of those that were added.
  std::set<std::string, std::less<>> sounds_;
  int pictureRevision_ = 0;
};

}  // namespace recollect
