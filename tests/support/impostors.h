// Things other than a file of the game's own, put where it keeps one, as anyone who can write to
// the data folder could.
#pragma once

#include <string>
#include <vector>

namespace recollect {

enum class Impostor {
  NamedPipe,      ///< Opening it to read waits for a writer, and to write for a reader.
  LinkElsewhere,  ///< A symbolic link to a file outside the folder.
  SecondName,     ///< A hard link to a file outside the folder.
  LinkToDevice,   ///< A symbolic link to /dev/zero, which never ends.
  Folder,
};

const std::vector<Impostor>& EveryImpostor();
const char* NameOf(Impostor impostor);

/// Puts one at `path`. Both kinds of link point to `elsewhere`, which must exist.
void Plant(Impostor impostor, const std::string& path, const std::string& elsewhere);

}  // namespace recollect
