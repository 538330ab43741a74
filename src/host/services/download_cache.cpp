#include "host/services/download_cache.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/log.h"
#include "host/files/files.h"

namespace recollect {

namespace fs = std::filesystem;

std::string DownloadCache::NameOf(std::string_view url) {
  std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a, which is the same in every build.
  for (const unsigned char byte : url) hash = (hash ^ byte) * 0x100000001B3;
  return fmt::format("{:016x}", hash);
}

std::optional<std::string> DownloadCache::Read(std::string_view url) const {
  const std::string name = NameOf(url);
  std::string content;
  if (DiskFiles(folder_).Read(name, content)) return std::nullopt;
  std::error_code ignored;
  fs::last_write_time(fs::path(folder_) / name, fs::file_time_type::clock::now(), ignored);
  return content;
}

void DownloadCache::Write(std::string_view url, std::string_view content) const {
  std::error_code error;
  fs::create_directory(folder_, error);
  if (!error) error = DiskFiles(folder_).Replace(NameOf(url), content);
  if (error) LogWarning("Cannot keep a download in {}: {}", folder_, error.message());
  Trim();
}

void DownloadCache::Trim() const {
  std::vector<std::pair<fs::file_time_type, fs::path>> newestFirst;
  std::error_code error;
  for (fs::directory_iterator file(folder_, error); file != end(file); file.increment(error)) {
    newestFirst.emplace_back(file->last_write_time(error), file->path());
  }
  std::sort(newestFirst.rbegin(), newestFirst.rend());

  std::uint64_t total = 0;
  for (const auto& [used, path] : newestFirst) {
    const std::uint64_t size = fs::file_size(path, error);
    if (!error && (total += size) > budget_) fs::remove(path, error);
  }
}

}  // namespace recollect
