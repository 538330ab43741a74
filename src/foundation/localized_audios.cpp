/*
 * Keeps one clip per key for the current language. The clips are looked up at the start and again
 * on each change of language, so Get only reads the map. A clip fetched earlier is not replaced,
 * so users must call Get again after a change.
 */
#include "foundation/localized_audios.h"

#include "engine/log.h"
#include "foundation/localization.h"

namespace recollect {

void LocalizedAudios::OnStart() {
  LoadAll();
  Localization::Instance->OnChangeLanguage.Subscribe(*this, &LocalizedAudios::LoadAll);
}

void LocalizedAudios::LoadAll() {
  // Stops at the shorter list, so a key without a path is ignored. Of a repeated key the last path
  // stays.
  for (std::size_t i = 0; i < std::min(_keysList.size(), _pathsList.size()); ++i) {
    _localizedAudiosDictionary[_keysList[i]] = Load(_keysList[i], _pathsList[i]);
  }
}

AudioClip LocalizedAudios::Load(const std::string& key, const std::string& path) const {
  const auto clipIn = [&](Language language) {
    // The language's table name is a folder name here, as in "LocalizedAudios/Spanish/<path>".
    return AudioClip(
        fmt::format("{}/{}/{}", _localizedAudiosDirectoryName, NameOf(language), path));
  };
  const Language language = Localization::Instance->language();
  if (clipIn(language).Exists()) return clipIn(language);
  LogWarning(
      R"(AudioClip with key "{}" and path "{}" does not exist in {}. Getting AudioClip in {}.)",
      key, path, NameOf(language), NameOf(_defaultLanguage));
  if (clipIn(_defaultLanguage).Exists()) return clipIn(_defaultLanguage);
  LogError(R"(AudioClip with key "{}" was deleted. Please use 'Load Audio Paths' Editor Button.)",
           key);
  // The empty clip is stored under its key, so Get later returns it without a warning.
  return {};
}

AudioClip LocalizedAudios::Get(std::string_view key) const {
  const auto found = _localizedAudiosDictionary.find(key);
  if (found != _localizedAudiosDictionary.end()) return found->second;
  LogWarning(R"(Localized Audio with key "{}" not found.)", key);
  return {};
}

}  // namespace recollect
