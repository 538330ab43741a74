/*
 * Decodes Ogg Vorbis from bytes in memory by giving vorbisfile callbacks that read from a string
 * view. OpenedSound owns the decoder's state and the reading position, and both functions open one
 * for the length of a call. The bytes are not copied, so they must outlive it.
 */
#include "host/common/sound_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>

namespace recollect {
namespace {

/// A file in memory, opened for decoding; closed when it goes.
class OpenedSound {
 public:
  explicit OpenedSound(std::string_view bytes) : bytes_(bytes) {
    // There is no close callback, as the bytes belong to the caller. Seek and Tell let the library
    // find the total length.
    opened_ = ov_open_callbacks(this, &file, nullptr, 0, {Read, Seek, nullptr, Tell}) == 0;
  }
  // The decoder holds this object's address as its source, so a copy would read through the wrong
  // one.
  OpenedSound(const OpenedSound&) = delete;
  OpenedSound& operator=(const OpenedSound&) = delete;
  ~OpenedSound() {
    if (opened_) ov_clear(&file);
  }

  explicit operator bool() const { return opened_; }

  OggVorbis_File file;

 private:
  static std::size_t Read(void* into, std::size_t size, std::size_t count, void* source) {
    auto& self = *static_cast<OpenedSound*>(source);
    if (size == 0) return 0;
    // Hands out whole items: with 30 bytes left and items of 4, it gives 7 and moves on by 28.
    const std::size_t items = std::min(count, (self.bytes_.size() - self.at_) / size);
    std::copy_n(self.bytes_.data() + self.at_, items * size, static_cast<char*>(into));
    self.at_ += items * size;
    return items;
  }

  static int Seek(void* source, ogg_int64_t offset, int whence) {
    auto& self = *static_cast<OpenedSound*>(source);
    const auto size = static_cast<ogg_int64_t>(self.bytes_.size());
    const ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.at_ : size;
    // With 100 bytes and the position at 40, offsets from -40 to 60 pass. Comparing before adding
    // keeps a huge offset from overflowing.
    if (offset < -from || offset > size - from) return -1;
    self.at_ = static_cast<std::size_t>(from + offset);
    return 0;
  }

  static long Tell(void* source) {
    return static_cast<long>(static_cast<OpenedSound*>(source)->at_);
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
  bool opened_ = false;
};

}  // namespace

std::optional<Sound> DecodeSound(std::string_view encoded) {
  OpenedSound opened(encoded);
  if (!opened) return std::nullopt;
  OggVorbis_File& file = opened.file;
  const vorbis_info& info = *ov_info(&file, -1);
  Sound sound{info.channels, static_cast<int>(info.rate)};
  // The total counts samples per channel and is negative on an error, which must not become a huge
  // size.
  sound.samples.reserve(std::max<ogg_int64_t>(0, ov_pcm_total(&file, -1)) * info.channels);
  std::array<std::int16_t, 4096> block;
  long bytes = 0;
  // Asks for signed 16-bit samples in the machine's own byte order. The result is in bytes: 4096
  // of them make 2048 samples.
  while ((bytes = ov_read(&file, reinterpret_cast<char*>(block.data()), sizeof block,
                          std::endian::native == std::endian::big, sizeof block[0], /*sgned=*/1,
                          nullptr)) > 0) {
    sound.samples.insert(sound.samples.end(), block.data(), block.data() + bytes / sizeof block[0]);
  }
  // Zero is the end of the sound; a negative value is an error, and then the part already decoded
  // is dropped.
  if (bytes < 0) return std::nullopt;
  return sound;
}

std::optional<double> SoundSeconds(std::string_view encoded) {
  OpenedSound opened(encoded);
  if (!opened) return std::nullopt;
  return ov_time_total(&opened.file, -1);
}

}  // namespace recollect
