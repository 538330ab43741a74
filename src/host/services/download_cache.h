// Keeps downloads in a folder of the data folder, and drops those used longest ago when it outgrows
// its budget. It reads, counts and removes only files of its own naming, each with no other name,
// so nothing that someone else put there is changed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/files/folder.h"

namespace recollect {

class DownloadCache {
 public:
  /// An entry larger than `maxEntryBytes`, more than is ever written to it, is a miss.
  DownloadCache(std::shared_ptr<const Folder> dataFolder, std::string name,
                std::uint64_t budgetBytes, std::uint64_t maxEntryBytes)
      : dataFolder_(std::move(dataFolder)),
        name_(std::move(name)),
        budget_(budgetBytes),
        maxEntryBytes_(maxEntryBytes) {}

  /// A hash, so that no address has a say in a path.
  static std::string NameOf(std::string_view url);

  std::optional<std::string> Read(std::string_view url);
  void Write(std::string_view url, std::string_view content);

 private:
  /// The folder, opened at its first use, which also clears what interrupted writes left there.
  /// Empty when it cannot be opened, or made, and `error` says why.
  Folder* Open(Folder::Making making, std::error_code& error);
  void Trim();

  std::shared_ptr<const Folder> dataFolder_;
  std::string name_;
  std::uint64_t budget_;
  std::uint64_t maxEntryBytes_;
  std::optional<Folder> folder_;
};

}  // namespace recollect
