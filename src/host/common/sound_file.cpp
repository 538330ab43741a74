#include "host/common/sound_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>

namespace recollect {

std::optional<Sound> DecodeSound(const std::string& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
  const vorbis_info& info = *ov_info(&file, -1);
  Sound sound{info.channels, static_cast<int>(info.rate)};
  sound.samples.reserve(std::max<ogg_int64_t>(0, ov_pcm_total(&file, -1)) * info.channels);
  std::array<std::int16_t, 4096> block;
  long bytes = 0;
  while ((bytes = ov_read(&file, reinterpret_cast<char*>(block.data()), sizeof block,
                          std::endian::native == std::endian::big, sizeof block[0], /*sgned=*/1,
                          nullptr)) > 0) {
    sound.samples.insert(sound.samples.end(), block.data(), block.data() + bytes / sizeof block[0]);
  }
  ov_clear(&file);
  if (bytes < 0) return std::nullopt;
  return sound;
}

std::optional<double> SoundSeconds(const std::string& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
  const double seconds = ov_time_total(&file, -1);
  ov_clear(&file);
  return seconds;
}

}  // namespace recollect
