#include "support/impostors.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace recollect {

const std::vector<Impostor>& EveryImpostor() {
  static const std::vector<Impostor> every{Impostor::NamedPipe, Impostor::LinkElsewhere,
                                           Impostor::SecondName, Impostor::LinkToDevice,
                                           Impostor::Folder};
  return every;
}

const char* NameOf(Impostor impostor) {
  switch (impostor) {
    case Impostor::NamedPipe: return "a named pipe";
    case Impostor::LinkElsewhere: return "a link to a file elsewhere";
    case Impostor::SecondName: return "a second name of a file elsewhere";
    case Impostor::LinkToDevice: return "a link to a device";
    case Impostor::Folder: return "a folder";
  }
  return "";
}

void Plant(Impostor impostor, const std::string& path, const std::string& elsewhere) {
  namespace fs = std::filesystem;
  fs::remove_all(path);
  switch (impostor) {
    case Impostor::NamedPipe: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path; break;
    case Impostor::LinkElsewhere: fs::create_symlink(elsewhere, path); break;
    case Impostor::SecondName: fs::create_hard_link(elsewhere, path); break;
    case Impostor::LinkToDevice: fs::create_symlink("/dev/zero", path); break;
    case Impostor::Folder: fs::create_directory(path); break;
  }
}

}  // namespace recollect
