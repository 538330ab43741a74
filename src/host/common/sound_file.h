// Reads Ogg Vorbis files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace recollect {

struct Sound {
  int channels = 0;
  int sampleRate = 0;
  std::vector<std::int16_t> samples;  ///< The channels take turns.
};

/// Both give nothing for a file that cannot be read.
std::optional<Sound> DecodeSound(const std::string& path);
std::optional<double> SoundSeconds(const std::string& path);

}  // namespace recollect
