/*
 * Stores named files on disk or in memory behind the same calls, which report failure as an error
 * code and success as an empty one. Replace is built from the other calls: it writes a draft
 * beside the old file and then renames it into place. The disk version repeats interrupted reads
 * and writes; the memory version works on a map.
 */
#include "host/common/files.h"

#include <fcntl.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "host/common/descriptor.h"

namespace recollect {
namespace {

constexpr mode_t kOwnerOnly = 0600;

// Must come straight after the failed call, before another one can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }
std::error_code NoSuchFile() { return make_error_code(std::errc::no_such_file_or_directory); }

}  // namespace

std::error_code Files::Replace(const std::string& name, std::string_view content) {
  const std::string draft = name + ".new";
  if (const auto error = Write(draft, content)) return error;
  // The draft has to be on disk before it takes the name, or a power cut could leave the name on
  // incomplete content.
  if (const auto error = Sync(draft)) return error;
  if (const auto error = Rename(draft, name)) return error;
  return SyncFolder();
}

bool DiskFiles::Exists(const std::string& name) const {
  return access(PathOf(name).c_str(), F_OK) == 0;
}

std::error_code DiskFiles::Read(const std::string& name, std::string& content) const {
  const Descriptor file(open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) return LastError();
  // Cleared once the file is open: a failed open leaves the caller's text as it was, a failed read
  // leaves part of the new one.
  content.clear();
  std::array<char, 16384> block;
  while (const ssize_t count = read(*file, block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return LastError();
    if (count > 0) content.append(block.data(), count);
  }
  return {};
}

std::error_code DiskFiles::Write(const std::string& name, std::string_view content) {
  const Descriptor file(
      open(PathOf(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly));
  if (!file) return LastError();
  while (!content.empty()) {
    const ssize_t count = write(*file, content.data(), content.size());
    if (count < 0 && errno != EINTR) return LastError();
    // A write may take less than it was given: if 4 of 10 bytes went out, the other 6 go next.
    if (count > 0) content.remove_prefix(count);
  }
  return {};
}

std::error_code DiskFiles::Sync(const std::string& name) {
  const Descriptor file(open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC));
  return file && fsync(*file) == 0 ? std::error_code() : LastError();
}

std::error_code DiskFiles::Rename(const std::string& from, const std::string& to) {
  const bool renamed = std::rename(PathOf(from).c_str(), PathOf(to).c_str()) == 0;
  return renamed ? std::error_code() : LastError();
}

std::error_code MemoryFiles::Read(const std::string& name, std::string& content) const {
  if (!Exists(name)) return NoSuchFile();
  content = contents.at(name);
  return {};
}

std::error_code MemoryFiles::Write(const std::string& name, std::string_view content) {
  contents[name] = content;
  return {};
}

std::error_code MemoryFiles::Rename(const std::string& from, const std::string& to) {
  // Takes the entry out of the map, so the content is moved and not copied.
  auto file = contents.extract(from);
  if (!file) return NoSuchFile();
  contents[to] = std::move(file.mapped());
  return {};
}

}  // namespace recollect
