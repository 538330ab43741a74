/*
 * The constructor turns the index into tables of names, which then answer what exists and how
 * large a sprite is without touching the disk. Contents are read from the folder only when asked
 * for. Pictures and texts added later enter the same tables and take precedence over the files of
 * the same name.
 */
#include "host/painting/bundled_assets.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "engine/log.h"
#include "host/files/folder.h"

namespace recollect {
namespace {

constexpr const char* kIndex = "index.txt";

// Starts from the running executable, not the working directory, and accepts a folder only if the
// index is in it.
std::string FindAssetsFolder() {
  const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  for (const char* place : {"assets", "../share/recollect/assets"}) {
    if (exists(programFolder / place / kIndex)) return (programFolder / place).lexically_normal();
  }
  throw std::runtime_error("cannot find the game's assets near " + programFolder.string());
}

// The map is sorted, so the names that share a prefix are neighbours and the loop can stop at the
// first without it. For the folder "a", "a/b" is listed with its full name, but "a/b/c" is not,
// because a slash follows the prefix. An empty folder lists the names without any slash.
template <class Map>
std::vector<std::string> NamesIn(const Map& byName, std::string_view folder) {
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  std::vector<std::string> names;
  for (auto entry = byName.lower_bound(prefix);
       entry != byName.end() && entry->first.starts_with(prefix); ++entry) {
    if (entry->first.find('/', prefix.size()) == std::string::npos) names.push_back(entry->first);
  }
  return names;
}

}  // namespace

const std::string& AssetsFolder() {
  // Searched for once, at the first call; if that throws, the next call searches again.
  static const std::string folder = FindAssetsFolder();
  return folder;
}

std::optional<std::string> ReadBundledFile(const std::string& folder, std::string_view name) {
  std::string content;
  if (const auto error = Folder(folder, Folder::Links::Followed).Read(std::string(name), content)) {
    LogError("Cannot read {}/{}: {}", folder, name, error.message());
    return std::nullopt;
  }
  return content;
}

BundledAssets::BundledAssets(std::string folder) : folder_(std::move(folder)) {
  std::istringstream index(ReadFile(kIndex).value_or(""));
  // Words are split at white space, so a name cannot contain any. Only a sprite has two more
  // fields, which must be consumed here, or they would be taken for the next kind and name.
  for (std::string kind, name; index >> kind >> name;) {
    if (kind == "sprite") {
      int width = 0;
      int height = 0;
      index >> width >> height;
      spriteSizes_.emplace(name, Vec2{width, height});
    } else if (kind == "sound") {
      sounds_.insert(name);
    } else if (kind == "text") {
      // No content marks a text that is still to be read from the folder.
      texts_.emplace(name, std::nullopt);
    }
  }
}

std::optional<std::string> BundledAssets::ReadText(std::string_view name) const {
  const auto found = texts_.find(name);
  if (found == texts_.end()) return std::nullopt;
  // A bundled text is read anew at each call, as nothing stores it in the table.
  return found->second ? found->second : ReadFile(found->first);
}

std::vector<std::string> BundledAssets::TextsIn(std::string_view folder) const {
  return NamesIn(texts_, folder);
}

std::optional<Vec2> BundledAssets::SpriteSize(std::string_view name) const {
  const auto found = spriteSizes_.find(name);
  if (found == spriteSizes_.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> BundledAssets::SpritesIn(std::string_view folder) const {
  return NamesIn(spriteSizes_, folder);
}

void BundledAssets::AddPicture(const std::string& name, Bitmap picture) {
  // Must come before the name is entered below, or a new picture would count as a replacement too.
  if (spriteSizes_.contains(name)) ++pictureRevision_;
  // The size is taken before the picture is moved from.
  spriteSizes_[name] = picture.Size();
  addedPictures_[name] = std::move(picture);
}

void BundledAssets::AddText(const std::string& name, std::string content) {
  texts_[name] = std::move(content);
}

std::optional<Bitmap> BundledAssets::LoadPicture(std::string_view name) const {
  if (const auto added = addedPictures_.find(name); added != addedPictures_.end()) {
    return added->second;
  }
  return spriteSizes_.contains(name) ? DecodeBundledPicture(name) : std::nullopt;
}

bool BundledAssets::IsBundledPicture(std::string_view name) const {
  return spriteSizes_.contains(name) && !addedPictures_.contains(name);
}

// Uses none of the tables that `AddPicture` changes, only the folder's path, which stays as
// constructed; this lets other threads call it meanwhile.
std::optional<Bitmap> BundledAssets::DecodeBundledPicture(std::string_view name) const {
  return DecodePicture(ReadFile(fmt::format("art/{}.png", name)).value_or(""));
}

std::optional<std::string> BundledAssets::ReadSound(std::string_view name) const {
  // `sounds_` is filled only by the constructor, so this lookup needs no lock.
  if (!HasSound(name)) return std::nullopt;
  return ReadFile(fmt::format("sounds/{}.ogg", name));
}

}  // namespace recollect
