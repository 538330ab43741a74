#include "host/services/download_cache.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/log.h"

namespace recollect {
namespace {

constexpr std::size_t kNameDigits = 16;

bool IsOfOurNaming(std::string_view name) {
  return name.size() == kNameDigits && std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

std::string DownloadCache::NameOf(std::string_view url) {
  std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a, which is the same in every build.
  for (const unsigned char byte : url) hash = (hash ^ byte) * 0x100000001B3;
  return fmt::format("{:0{}x}", hash, kNameDigits);
}

Folder* DownloadCache::Open(Folder::Making making, std::error_code& error) {
  if (!folder_) {
    Folder folder = dataFolder_->Subfolder(name_, making);
    if ((error = folder.error())) return nullptr;
    folder.ClearDrafts([](std::string_view entry) { return IsOfOurNaming(entry); });
    folder_.emplace(std::move(folder));
  }
  return &*folder_;
}

std::optional<std::string> DownloadCache::Read(std::string_view url) {
  std::error_code error;
  const Folder* folder = Open(Folder::Making::Never, error);
  if (!folder) return std::nullopt;
  const std::string name = NameOf(url);
  Reading entry = folder->ReadKept(name, maxEntryBytes_, [](const std::string&) { return true; });
  if (entry.found == Reading::Found::Unreadable || entry.found == Reading::Found::Damage) {
    LogWarning("Cannot read {}/{}, which is fetched again: {}", name_, name, entry.why);
  }
  if (entry.found != Reading::Found::Content) return std::nullopt;
  folder->Touch(name);  // Used now, so trimmed last.
  return std::move(entry.content);
}

void DownloadCache::Write(std::string_view url, std::string_view content) {
  std::error_code opening;
  Folder* folder = Open(Folder::Making::InPlaceOfAnythingElse, opening);
  const FileError error =
      folder ? folder->Replace(NameOf(url), content) : FileError{name_, opening};
  if (error) return LogWarning("Cannot keep a download in {}: {}", name_, error.message());
  Trim();
}

void DownloadCache::Trim() {
  struct Entry {
    timespec used;
    std::string name;
    std::uint64_t bytes;
  };
  std::vector<Entry> newestFirst;
  for (std::string& name : folder_->List()) {
    struct stat status {};
    if (!IsOfOurNaming(name) || folder_->StatusOf(name, status) || !S_ISREG(status.st_mode) ||
        status.st_nlink != 1) {
      continue;
    }
    newestFirst.push_back(
        {status.st_mtim, std::move(name), static_cast<std::uint64_t>(status.st_size)});
  }
  std::sort(newestFirst.begin(), newestFirst.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.used.tv_sec, a.used.tv_nsec) > std::tie(b.used.tv_sec, b.used.tv_nsec);
  });
  std::uint64_t total = 0;
  for (const Entry& entry : newestFirst) {
    if ((total += entry.bytes) > budget_) folder_->Remove(entry.name);
  }
}

}  // namespace recollect
