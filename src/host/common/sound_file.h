// Reads Ogg Vorbis files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace recollect {

struct Sound {
  int channels = 0;
  int sampleRate = 0;
  std::vector<std::int16_t> samples;  ///< The channels take turns.
};

/// From the bytes of a file; both give nothing for one that cannot be read.
std::optional<Sound> DecodeSound(std::string_view encoded);
std::optional<double> SoundSeconds(std::string_view encoded);

}  // namespace recollect
