// Reads a picture's size without decoding it: a file of a few bytes can unpack to gigabytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace recollect {

/// Width times height; nothing unless the bytes begin a PNG or a JPEG file.
std::optional<std::uint64_t> DeclaredPixelCount(std::string_view file);

}  // namespace recollect
