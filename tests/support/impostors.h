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
  LinkToFolder,   ///< A symbolic link to the folder that holds the file elsewhere.
  Folder,
  FullFolder,  ///< A folder with a file in it, which cannot be removed as an empty one can.
  File,        ///< A regular file, where the game keeps a folder.
};

const std::vector<Impostor>& EveryImpostor();
const char* NameOf(Impostor impostor);

/// Puts one at `path`. Links point to `elsewhere`, which must exist, or to its folder.
void Plant(Impostor impostor, const std::string& path, const std::string& elsewhere);

}  // namespace recollect
