/*
 * Replaces a path with something other than the plain file or folder expected there. A test can
 * loop over EveryImpostor, Plant each one and use NameOf to say which one failed.
 */
#include "support/impostors.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace recollect {

const std::vector<Impostor>& EveryImpostor() {
  // Written out by hand, so a new enumerator must be added here too or the tests that loop will
  // pass it over.
  static const std::vector<Impostor> every{
      Impostor::NamedPipe,    Impostor::LinkElsewhere, Impostor::SecondName, Impostor::LinkToDevice,
      Impostor::LinkToFolder, Impostor::Folder,        Impostor::FullFolder, Impostor::File};
  return every;
}

const char* NameOf(Impostor impostor) {
  switch (impostor) {
    case Impostor::NamedPipe: return "a named pipe";
    case Impostor::LinkElsewhere: return "a link to a file elsewhere";
    case Impostor::SecondName: return "a second name of a file elsewhere";
    case Impostor::LinkToDevice: return "a link to a device";
    case Impostor::LinkToFolder: return "a link to a folder elsewhere";
    case Impostor::Folder: return "a folder";
    case Impostor::FullFolder: return "a folder with something in it";
    case Impostor::File: return "a file";
  }
  return "";
}

void Plant(Impostor impostor, const std::string& path, const std::string& elsewhere) {
  namespace fs = std::filesystem;
  // Clears the place first, since creating a pipe, link or folder fails where something exists. A
  // link left by an earlier call is removed itself, not what it points to.
  fs::remove_all(path);
  switch (impostor) {
    case Impostor::NamedPipe: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path; break;
    case Impostor::LinkElsewhere: fs::create_symlink(elsewhere, path); break;
    // A hard link needs both paths on the same file system.
    case Impostor::SecondName: fs::create_hard_link(elsewhere, path); break;
    case Impostor::LinkToDevice: fs::create_symlink("/dev/zero", path); break;
    // With /data/other/file as elsewhere, the link points to /data/other.
    case Impostor::LinkToFolder: fs::create_symlink(fs::path(elsewhere).parent_path(), path); break;
    case Impostor::Folder: fs::create_directory(path); break;
    case Impostor::FullFolder:
      fs::create_directory(path);
      fs::copy_file(elsewhere, path + "/inside");
      break;
    case Impostor::File: fs::copy_file(elsewhere, path); break;
  }
}

}  // namespace recollect
