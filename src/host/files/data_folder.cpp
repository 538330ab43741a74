/*
 * Settles ownership with a lock that does not block, and carries links from later launches to the
 * owner. OwnOrHandOver alternates between taking the lock and writing to the pipe; the owner waits
 * in AwaitLaunch and collects in TakeLaunches. Each link ends in a zero byte, and `received_`
 * keeps an unfinished one between calls.
 */
#include "host/files/data_folder.h"

#include <poll.h>
#include <sys/file.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/log.h"
#include "host/files/kept_files.h"

namespace recollect {
namespace {

constexpr const char* kPipe = "links";
/// An owner that is just starting or ending has no pipe for a moment.
constexpr int kHandOverTries = 100;
// With 100 tries, a launch waits about three seconds before it gives up.
constexpr std::chrono::milliseconds kHandOverPause{30};

}  // namespace

std::string DataFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome == '/') return std::string(dataHome) + "/recollect";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/recollect";
  throw std::runtime_error("there is no home folder to keep data in; name one with --data-dir");
}

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  files_ = std::make_shared<Folder>(path_);
  // A failed creation counts only if the folder cannot be opened either; its error is then
  // reported first, as the earlier cause.
  if (files_->error()) {
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", path_,
                                         (error ? error : files_->error()).message()));
  }
}

DataFolder::~DataFolder() {
  // A launch that handed its link over has no `pipe_`, and so leaves the owner's pipe in place.
  if (pipe_) files_->Remove(kPipe);
}

bool DataFolder::TryToOwn() {
  if (flock(files_->descriptor(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return false;
    LogWarning("Cannot lock {}: {}", path_, std::strerror(errno));
  }
  // Comes after the lock, because a draft may be another owner's save in progress.
  files_->ClearDrafts([](std::string_view file) {
    return std::find(kKeptFiles.begin(), kKeptFiles.end(), file) != kKeptFiles.end();
  });
  std::error_code error = files_->MakePipe(kPipe);
  if (!error) pipe_ = files_->Open(kPipe, Opening::ReadPipe, error);
  if (!pipe_) {
    LogWarning("Links cannot reach the running game: {}/{}: {}", path_, kPipe, error.message());
    return true;
  }
  pipeKeptOpen_ = files_->Open(kPipe, Opening::WritePipe, error);
  return true;
}

bool DataFolder::OwnOrHandOver(std::string_view link) {
  for (int tries = 0; tries < kHandOverTries; ++tries) {
    if (TryToOwn()) return true;
    if (TryToHandOver(link)) return false;
    std::this_thread::sleep_for(kHandOverPause);
  }
  throw std::runtime_error("another process is using " + path_ + " and does not answer");
}

bool DataFolder::TryToHandOver(std::string_view link) const {
  std::error_code ignored;
  const Descriptor pipe = files_->Open(kPipe, Opening::WritePipe, ignored);
  const std::string message = std::string(link) + '\0';
  // The zero goes out even for an empty link, so that launch still counts. A partial write is a
  // failure.
  return pipe && write(*pipe, message.data(), message.size()) == std::ssize(message);
}

std::vector<std::string> DataFolder::TakeLaunches() {
  std::array<char, kLongestLink + 1> block;
  const ssize_t count = pipe_ ? read(*pipe_, block.data(), block.size()) : 0;
  std::vector<std::string> links;
  // The bytes "ab\0c" give the link "ab" and leave "c" for the next call. A failed read gives -1
  // and skips the loop.
  for (ssize_t i = 0; i < count; ++i) {
    if (block[i] == '\0') {
      links.push_back(std::exchange(received_, {}));
    } else if (received_.size() < kLongestLink) {
      received_ += block[i];
    }
  }
  return links;
}

bool DataFolder::AwaitLaunch(int stop) const {
  std::array<pollfd, 2> watched{{{.fd = stop, .events = POLLIN}, {.fd = *pipe_, .events = POLLIN}}};
  // Without a pipe only the stop can come.
  const nfds_t count = pipe_ ? watched.size() : 1;
  while (poll(watched.data(), count, -1) < 0) {
    if (errno != EINTR) return false;
  }
  // When both are ready, the stop wins.
  return watched[0].revents == 0 && (watched[1].revents & POLLIN) != 0;
}

}  // namespace recollect
