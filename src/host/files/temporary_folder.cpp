/*
 * Makes a uniquely named folder under the system's temporary one, and deletes it with its contents
 * on destruction.
 */
#include "host/files/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace recollect {

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() / "recollect-XXXXXX") {
  // `mkdtemp` overwrites the X's in place, so `path_` then holds the real name.
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace recollect
