// Sounds that differ by language, kept as assets/sounds/<folder>/<language>/<path>.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_source.h"
#include "foundation/language.h"
#include "foundation/singleton.h"

namespace recollect {

class LocalizedAudios : public Singleton<LocalizedAudios> {
 public:
  std::string _localizedAudiosDirectoryName = "LocalizedAudios";
  /// Stands in where the player's language lacks a sound.
  Language _defaultLanguage = Language::English;
  /// Parallel lists.
  std::vector<std::string> _keysList;
  std::vector<std::string> _pathsList;

  AudioClip Get(std::string_view key) const;

 private:
  void OnStart() override;
  void LoadAll();
  AudioClip Load(const std::string& key, const std::string& path) const;

  std::map<std::string, AudioClip, std::less<>> _localizedAudiosDictionary;
};

}  // namespace recollect
