#include "host/files/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <mutex>

namespace recollect {
namespace {

constexpr mode_t kOwnerOnly = 0600;

enum class Kind { File = 1, OwnPipe, TooLarge };

class KindCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "file kind"; }
  std::string message(int kind) const override {
    switch (static_cast<Kind>(kind)) {
      case Kind::File: return "not a regular file of the game's own";
      case Kind::OwnPipe: return "not a named pipe of this user's";
      case Kind::TooLarge: return "larger than it may be";
    }
    return "";
  }
};

std::error_code LastError() { return {errno, std::generic_category()}; }

const KindCategory& TheKindCategory() {
  static const KindCategory category;
  return category;
}

std::error_code NotA(Kind kind) { return {static_cast<int>(kind), TheKindCategory()}; }

/// Reading or appending to a file that has a second name elsewhere would read or change that one.
bool IsOwnFile(const struct stat& status, Opening opening) {
  return S_ISREG(status.st_mode) && (opening == Opening::ReadThroughLinks || status.st_nlink == 1);
}

bool IsPipe(Opening opening) {
  return opening == Opening::ReadPipe || opening == Opening::WritePipe;
}

bool IsOwnPipe(const struct stat& status) {
  return S_ISFIFO(status.st_mode) && status.st_uid == geteuid();
}

/// Whether what stands at `name` is something other than one of our files.
bool IsInTheWay(int folder, const std::string& name) {
  struct stat status {};
  return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
         !IsOwnFile(status, Opening::Append);
}

/// Whether what stands at `name` may be a file of ours that this user owns: when nothing can be
/// told, it may.
bool IsOursAt(int folder, const std::string& name) {
  struct stat status {};
  if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return true;
  return IsOwnFile(status, Opening::Read) && status.st_uid == geteuid();
}

int FlagsOf(Opening opening) {
  constexpr int kEvery = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  switch (opening) {
    case Opening::Read: return kEvery | O_RDONLY | O_NOFOLLOW;
    case Opening::ReadThroughLinks: return kEvery | O_RDONLY;
    case Opening::Create: return kEvery | O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    case Opening::Append: return kEvery | O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW;
    case Opening::ReadPipe: return kEvery | O_RDONLY | O_NOFOLLOW;
    case Opening::WritePipe: return kEvery | O_WRONLY | O_NOFOLLOW;
  }
  return -1;
}

std::error_code MakeBlocking(const Descriptor& file) {
  const int flags = fcntl(*file, F_GETFL);
  return flags >= 0 && fcntl(*file, F_SETFL, flags & ~O_NONBLOCK) == 0 ? std::error_code()
                                                                       : LastError();
}

/// Leaves a regular file blocking, and a pipe as its reader or writer expects it.
std::error_code CheckKind(const Descriptor& file, Opening opening) {
  struct stat status {};
  if (fstat(*file, &status) != 0) return LastError();
  if (IsPipe(opening)) return IsOwnPipe(status) ? std::error_code() : NotA(Kind::OwnPipe);
  return IsOwnFile(status, opening) ? MakeBlocking(file) : NotA(Kind::File);
}

struct ReadFailures {
  std::atomic<bool> active = false;
  std::mutex mutex;
  std::string name;
  int error = 0;
  int times = 0;
};

ReadFailures& TheReadFailures() {
  static ReadFailures failures;
  return failures;
}

/// The error that a `FailedReads` gives this opening, or 0.
int FailureOfRead(const std::string& name) {
  ReadFailures& failures = TheReadFailures();
  if (!failures.active) return 0;
  const std::lock_guard lock(failures.mutex);
  if (failures.times == 0 || name != failures.name) return 0;
  --failures.times;
  return failures.error;
}

}  // namespace

FailedReads::FailedReads(std::string name, int error, int times) {
  ReadFailures& failures = TheReadFailures();
  const std::lock_guard lock(failures.mutex);
  failures.name = std::move(name);
  failures.error = error;
  failures.times = times;
  failures.active = true;
}

FailedReads::~FailedReads() {
  ReadFailures& failures = TheReadFailures();
  const std::lock_guard lock(failures.mutex);
  failures.active = false;
  failures.times = 0;
}

bool IsOfAnotherKind(std::error_code error) { return error.category() == TheKindCategory(); }

std::error_code TooLarge() { return NotA(Kind::TooLarge); }

std::error_code ClearTheWay(int folder, const std::string& name) {
  if (unlinkat(folder, name.c_str(), 0) == 0) return {};
  if (errno == EISDIR && unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0) return {};
  return errno == ENOENT ? std::error_code() : LastError();
}

Descriptor OpenAt(int folder, const std::string& name, Opening opening, std::error_code& error) {
  if (opening == Opening::Create || (opening == Opening::Append && IsInTheWay(folder, name))) {
    // What cannot be cleared names the reason, rather than the O_EXCL that would meet it.
    if ((error = ClearTheWay(folder, name))) return Descriptor();
  }
  const int failure = opening == Opening::Read ? FailureOfRead(name) : 0;
  Descriptor file(failure ? -1 : openat(folder, name.c_str(), FlagsOf(opening), kOwnerOnly));
  if (failure) errno = failure;
  if (!file) {
    const int reason = errno;
    // Only O_NOFOLLOW meeting a link says ELOOP. Something else that cannot be opened, such as a
    // socket or another user's file, is of another kind too; a file of ours that cannot be opened
    // now stays one.
    const bool otherKind = reason == ELOOP || (opening == Opening::Read && reason != ENOENT &&
                                               !IsOursAt(folder, name));
    error = otherKind ? NotA(IsPipe(opening) ? Kind::OwnPipe : Kind::File)
                      : std::error_code(reason, std::generic_category());
    return file;
  }
  error = CheckKind(file, opening);
  return error ? Descriptor() : std::move(file);
}

Descriptor OpenNamedFile(const std::string& path, std::error_code& error) {
  return OpenAt(AT_FDCWD, path, Opening::ReadThroughLinks, error);
}

std::uint64_t SizeOf(const Descriptor& file) {
  struct stat status {};
  return fstat(*file, &status) == 0 ? status.st_size : 0;
}

std::error_code ReadAll(const Descriptor& file, std::string& content, std::uint64_t maxBytes) {
  content.clear();
  if (SizeOf(file) > maxBytes) return TooLarge();
  std::array<char, 16384> block;
  while (const ssize_t count = read(*file, block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return LastError();
    if (count > 0) content.append(block.data(), count);
    // It grew meanwhile.
    if (content.size() > maxBytes) {
      content.clear();
      return TooLarge();
    }
  }
  return {};
}

std::error_code WriteAll(const Descriptor& file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t count = write(*file, content.data(), content.size());
    if (count < 0 && errno != EINTR) return LastError();
    if (count > 0) content.remove_prefix(count);
  }
  return {};
}

}  // namespace recollect
