#include "host/services/picture_header.h"

namespace recollect {
namespace {

using namespace std::string_view_literals;

/// The signature, then the length and the name of the chunk that starts with the size.
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
constexpr std::string_view kJpegStart = "\xFF\xD8";

/// Big-endian; 0 beyond the end of the file.
std::uint64_t NumberAt(std::string_view file, std::size_t at, std::size_t length) {
  if (at + length > file.size()) return 0;
  std::uint64_t number = 0;
  for (const unsigned char byte : file.substr(at, length)) number = number << 8 | byte;
  return number;
}

/// A JPEG file is a row of segments, each a marker and its length; the frame's has the size.
std::optional<std::uint64_t> JpegPixelCount(std::string_view file) {
  constexpr std::uint64_t kPadding = 0xFFFF;
  for (std::size_t at = kJpegStart.size();;) {
    const std::uint64_t marker = NumberAt(file, at, 2);
    const bool isFrame = marker >= 0xFFC0 && marker <= 0xFFC2;
    const bool isTable = marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD;
    const bool isNote = (marker >= 0xFFE0 && marker <= 0xFFEF) || marker == 0xFFFE;
    if (isFrame) return NumberAt(file, at + 5, 2) * NumberAt(file, at + 7, 2);
    if (!isTable && !isNote && marker != kPadding) return std::nullopt;
    at += marker == kPadding ? 1 : 2 + NumberAt(file, at + 2, 2);
  }
}

}  // namespace

std::optional<std::uint64_t> DeclaredPixelCount(std::string_view file) {
  if (file.starts_with(kJpegStart)) return JpegPixelCount(file);
  if (!file.starts_with(kPngStart)) return std::nullopt;
  return NumberAt(file, kPngStart.size(), 4) * NumberAt(file, kPngStart.size() + 4, 4);
}

}  // namespace recollect
