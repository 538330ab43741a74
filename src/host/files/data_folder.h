// The folder of the saved data, which one process owns at a time, and the one way to everything in
// it: every file of the game goes through `files()`. A later launch hands its link to the owner
// through a named pipe that only the same user can open. The lock is the kernel's, on the folder
// itself, so it ends with the process however that ends.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/files/descriptor.h"
#include "host/files/folder.h"

namespace recollect {

class DataFolder {
 public:
  /// Short enough for a pipe to take it in one piece.
  static constexpr std::size_t kLongestLink = 2000;

  /// $XDG_DATA_HOME/recollect, or ~/.local/share/recollect.
  static std::string DefaultPath();

  /// Makes the folder if need be; throws when that fails.
  explicit DataFolder(std::string path);
  ~DataFolder();

  const std::string& path() const { return path_; }
  const std::shared_ptr<Folder>& files() const { return files_; }

  /// False while another process owns the folder. The owner clears what interrupted saves left.
  bool TryToOwn();
  /// False when the link, which may be empty, went to the owner instead. Throws when there is an
  /// owner that does not listen.
  bool OwnOrHandOver(std::string_view link);
  /// One link, maybe empty, for each launch since the last call.
  std::vector<std::string> TakeLaunches();
  /// Blocks until a launch has written to the pipe; false once `stop` can be read, or when the
  /// pipe cannot be watched.
  bool AwaitLaunch(int stop) const;

 private:
  bool TryToHandOver(std::string_view link) const;

  std::string path_;
  std::shared_ptr<Folder> files_;
  Descriptor pipe_;
  /// Its own end to write to, so that the pipe never reads as hung up once a launch has written.
  Descriptor pipeKeptOpen_;
  std::string received_;
};

}  // namespace recollect
