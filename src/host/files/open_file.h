// How the game opens a file. Anyone who can write to the data folder can put something else where a
// file should be, so opening never waits (a named pipe with nobody at its other end would block for
// ever, and no signal would end the wait), reads only what is really a file of the game's own, and
// writes never go through a link or to a file that has a second name elsewhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "host/files/descriptor.h"

namespace recollect {

enum class Opening {
  Read,              ///< A regular file with one name, not a link to one.
  ReadThroughLinks,  ///< A regular file, maybe through links: one that the player names.
  Create,            ///< A new, empty file; whatever was at its name is removed first.
  Append,            ///< The regular file there, or a new one in place of anything else.
  ReadPipe,          ///< A named pipe of this user's; it stays non-blocking, as does the next.
  WritePipe,
};

/// Opens `name` in the open folder `folder`, or a path from the working folder with `AT_FDCWD`. An
/// empty descriptor when `error` says why; something of another kind than the opening asks for is
/// not opened, or closed again at once.
Descriptor OpenAt(int folder, const std::string& name, Opening opening, std::error_code& error);

/// Far above any file that the game writes or bundles.
inline constexpr std::uint64_t kLargestFile = std::uint64_t{64} * 1024 * 1024;

/// Whether `error` says that what stands at a name is of another kind than the opening asks for,
/// rather than that opening or reading it failed: one larger than it may be is too.
bool IsOfAnotherKind(std::error_code error);
/// Said of a file that holds more than may be read.
std::error_code TooLarge();

/// Removes whatever stands at `name` in `folder`, but a folder only when it is empty. Nothing there
/// is no error.
std::error_code ClearTheWay(int folder, const std::string& name);

/// While one lives, each of the next `times` openings of a file named `name` to read it fails with
/// the passing error `error` (an errno), as though the system had said so: a seam for the tests.
class FailedReads {
 public:
  FailedReads(std::string name, int error, int times);
  FailedReads(const FailedReads&) = delete;
  FailedReads& operator=(const FailedReads&) = delete;
  ~FailedReads();
};

/// A file outside the data folder, which the player names.
Descriptor OpenNamedFile(const std::string& path, std::error_code& error);

std::uint64_t SizeOf(const Descriptor& file);
/// Reads the whole file, but nothing of one that holds more than `maxBytes`: that is `TooLarge()`.
std::error_code ReadAll(const Descriptor& file, std::string& content,
                        std::uint64_t maxBytes = kLargestFile);
std::error_code WriteAll(const Descriptor& file, std::string_view content);

}  // namespace recollect
