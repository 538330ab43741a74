/*
 * Each operation acts relative to one open folder descriptor, so it stays with that folder even
 * when its path is renamed. A name first passes `Refusal`, which reports a folder that did not
 * open or a name that may not be used. Reading and writing then go through `Open` to `OpenAt`,
 * which checks the kind of what it opened. A `Subfolder` that fails is returned as a `Folder` that
 * carries the error.
 */
#include "host/files/folder.h"

#include <dirent.h>
#include <fcntl.h>

#include <cerrno>

#include "engine/log.h"

namespace recollect {
namespace {

constexpr mode_t kOwnerOnly = 0700;
constexpr mode_t kOwnerOnlyPipe = 0600;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK;

// Must come straight after the failing call, because a later call may overwrite `errno`.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Accepts `prefs.json`, but refuses `a/b`, `..` and the empty name, which would not stand for one
// entry of this folder.
bool IsOneName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

Folder::Folder(const std::string& path, Links links)
    : folder_(open(path.c_str(), kFolderFlags)), links_(links) {
  if (!folder_) error_ = LastError();
}

Folder::Folder(Descriptor folder, std::error_code error, Links links)
    : folder_(std::move(folder)), error_(error), links_(links) {}

// The folder's own error comes first, because without a folder there is no descriptor for the
// callers to use. With `Links::Followed` even `a/b` passes.
std::error_code Folder::Refusal(const std::string& name) const {
  if (error_) return error_;
  if (links_ == Links::Refused && !IsOneName(name)) {
    return make_error_code(std::errc::invalid_argument);
  }
  return {};
}

// A link whose target is gone exists under `Links::Refused`, where the link itself is looked at,
// but not under `Links::Followed`. A failed lookup counts as absent, whatever its reason.
bool Folder::Exists(const std::string& name) const {
  struct stat status {};
  if (Refusal(name)) return false;
  const int flags = links_ == Links::Followed ? 0 : AT_SYMLINK_NOFOLLOW;
  return fstatat(*folder_, name.c_str(), &status, flags) == 0;
}

Descriptor Folder::Open(const std::string& name, Opening opening, std::error_code& error) const {
  if ((error = Refusal(name))) return Descriptor();
  return OpenAt(*folder_, name, opening, error);
}

std::error_code Folder::ReadUpTo(const std::string& name, std::uint64_t maxBytes,
                                 std::string& content, std::uint64_t& size) const {
  std::error_code error;
  const Descriptor file =
      Open(name, links_ == Links::Followed ? Opening::ReadThroughLinks : Opening::Read, error);
  if (!file) return error;
  // Taken before reading, so that the caller still learns the size when `ReadAll` answers
  // `TooLarge()` and leaves no content.
  size = SizeOf(file);
  return ReadAll(file, content, maxBytes);
}

std::error_code Folder::Write(const std::string& name, std::string_view content) {
  return WriteFile(name, content, false);
}

std::error_code Folder::WriteSynced(const std::string& name, std::string_view content) {
  return WriteFile(name, content, true);
}

std::error_code Folder::WriteFile(const std::string& name, std::string_view content, bool synced) {
  std::error_code error;
  const Descriptor file = Open(name, Opening::Create, error);
  if (!file) return error;
  if ((error = WriteAll(file, content)) || !synced) return error;
  return fsync(*file) == 0 ? std::error_code() : LastError();
}

// Syncing a file covers its content; a rename is sure to outlast a power cut only once the folder
// that records it is synced.
std::error_code Folder::SyncFolder() {
  if (error_) return error_;
  return fsync(*folder_) == 0 ? std::error_code() : LastError();
}

std::error_code Folder::Rename(const std::string& from, const std::string& to) {
  std::error_code error = Refusal(from);
  if (!error) error = Refusal(to);
  if (error) return error;
  return renameat(*folder_, from.c_str(), *folder_, to.c_str()) == 0 ? std::error_code()
                                                                     : LastError();
}

std::error_code Folder::StatusOf(const std::string& name, struct stat& status) const {
  if (const auto error = Refusal(name)) return error;
  return fstatat(*folder_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 ? std::error_code()
                                                                            : LastError();
}

std::error_code Folder::Remove(const std::string& name) const {
  if (const auto error = Refusal(name)) return error;
  return ClearTheWay(*folder_, name);
}

std::error_code Folder::Touch(const std::string& name) const {
  if (const auto error = Refusal(name)) return error;
  return utimensat(*folder_, name.c_str(), nullptr, AT_SYMLINK_NOFOLLOW) == 0 ? std::error_code()
                                                                              : LastError();
}

std::vector<std::string> Folder::List() const {
  std::vector<std::string> names;
  // A folder of its own, so that reading it moves no offset that another reader shares.
  const int listed = error_ ? -1 : openat(*folder_, ".", kFolderFlags);
  DIR* entries = listed >= 0 ? fdopendir(listed) : nullptr;
  if (!entries) {
    // A successful `fdopendir` takes the descriptor over and `closedir` closes it, so only its
    // failure leaves it to be closed here.
    if (listed >= 0) close(listed);
    return names;
  }
  while (const dirent* entry = readdir(entries)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(entries);
  return names;
}

std::error_code Folder::MakePipe(const std::string& name) const {
  if (const auto error = Refusal(name)) return error;
  struct stat status {};
  // Only an earlier pipe is cleared. With a file or a folder at the name, `mkfifoat` fails with
  // EEXIST and what stands there is kept.
  if (StatusOf(name, status) == std::error_code() && S_ISFIFO(status.st_mode)) Remove(name);
  return mkfifoat(*folder_, name.c_str(), kOwnerOnlyPipe) == 0 ? std::error_code() : LastError();
}

Folder Folder::Subfolder(const std::string& name, Making making) const {
  if (const auto error = Refusal(name)) return Folder(Descriptor(), error, links_);
  const auto openFolder = [&] {
    return Descriptor(openat(*folder_, name.c_str(), kFolderFlags | O_NOFOLLOW));
  };
  Descriptor folder = openFolder();
  if (!folder && making == Making::InPlaceOfAnythingElse) {
    // Only O_NOFOLLOW meeting a link, and O_DIRECTORY meeting something else, say these.
    if (errno == ELOOP || errno == ENOTDIR) {
      LogWarning("{} is not a folder: it is removed and made afresh", name);
      Remove(name);
    }
    // EEXIST is not final, since a folder may have appeared meanwhile. Opening it again with the
    // same flags still refuses a link or a file.
    if (mkdirat(*folder_, name.c_str(), kOwnerOnly) == 0 || errno == EEXIST) folder = openFolder();
  }
  const std::error_code error = folder ? std::error_code() : LastError();
  return Folder(std::move(folder), error, links_);
}

void Folder::ClearDrafts(const std::function<bool(std::string_view file)>& isOwn) const {
  // `List` has finished reading the folder before the first removal, so removing entries cannot
  // disturb the walk.
  for (const std::string& name : List()) {
    const std::string_view file = DraftOf(name);
    if (file.empty() || !isOwn(file)) continue;
    if (const auto error = Remove(name)) {
      LogWarning("{} is in the way: {}", name, error.message());
    } else {
      LogInfo("Removed {}, which an interrupted save left", name);
    }
  }
}

}  // namespace recollect
