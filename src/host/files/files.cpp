#include "host/files/files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "host/files/open_file.h"

namespace recollect {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }
std::error_code NoSuchFile() { return make_error_code(std::errc::no_such_file_or_directory); }

}  // namespace

std::error_code Files::Replace(const std::string& name, std::string_view content) {
  const std::string draft = name + ".new";
  if (const auto error = Write(draft, content)) return error;
  if (const auto error = Sync(draft)) return error;
  if (const auto error = Rename(draft, name)) return error;
  return SyncFolder();
}

bool DiskFiles::Exists(const std::string& name) const {
  const std::string path = PathOf(name);
  struct stat status {};
  const int found =
      links_ == Links::Followed ? stat(path.c_str(), &status) : lstat(path.c_str(), &status);
  return found == 0;
}

std::error_code DiskFiles::Read(const std::string& name, std::string& content) const {
  std::error_code error;
  const Descriptor file = OpenFile(
      PathOf(name), links_ == Links::Followed ? Opening::ReadThroughLinks : Opening::Read, error);
  return file ? ReadAll(file, content) : error;
}

std::error_code DiskFiles::Write(const std::string& name, std::string_view content) {
  std::error_code error;
  const Descriptor file = OpenFile(PathOf(name), Opening::Create, error);
  return file ? WriteAll(file, content) : error;
}

std::error_code DiskFiles::Sync(const std::string& name) {
  std::error_code error;
  const Descriptor file = OpenFile(PathOf(name), Opening::Read, error);
  return file && fsync(*file) != 0 ? LastError() : error;
}

std::error_code DiskFiles::SyncFolder() {
  std::error_code error;
  const Descriptor folder = OpenFile(folder_, Opening::Folder, error);
  return folder && fsync(*folder) != 0 ? LastError() : error;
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
  auto file = contents.extract(from);
  if (!file) return NoSuchFile();
  contents[to] = std::move(file.mapped());
  return {};
}

}  // namespace recollect
