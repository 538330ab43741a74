// The one way in which the game opens a file of its data folder. Anyone who can write to the folder
// can put something else where a file should be, so opening never waits (a named pipe with nobody
// at its other end would block for ever, and no signal would end the wait), reads only what is
// really a file, and writes never go through a link to a file elsewhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "host/files/descriptor.h"

namespace recollect {

enum class Opening {
  Read,              ///< A regular file, not a link to one.
  ReadThroughLinks,  ///< A regular file, maybe through links: one that the player names.
  Create,            ///< A new, empty file; whatever was at its name is removed first.
  Append,            ///< The regular file there, or a new one in place of anything else.
  ReadPipe,          ///< A named pipe of this user's; it stays non-blocking, as do the next two.
  WritePipe,
  Folder,
};

/// An empty descriptor when `error` says why; something of another kind than the opening asks for
/// is not opened, or closed again at once.
Descriptor OpenFile(const std::string& path, Opening opening, std::error_code& error);

std::uint64_t SizeOf(const Descriptor& file);
std::error_code ReadAll(const Descriptor& file, std::string& content);
std::error_code WriteAll(const Descriptor& file, std::string_view content);

}  // namespace recollect
