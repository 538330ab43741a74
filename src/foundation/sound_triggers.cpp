/*
 * Passes a name or a clip on to the `AudioManager`; while there is no manager, nothing plays.
 */
#include "foundation/sound_triggers.h"

#include "engine/button.h"
#include "engine/node.h"
#include "foundation/audio_manager.h"

namespace recollect {
namespace {

template <class Sound>
void Play(const Sound& sound) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(sound, 1);
}

}  // namespace

void AnimatorSound::PlaySound(std::string_view soundName) { Play(soundName); }

void OnClickSound::OnCreate() {
  // The name is read at the tap, so a later change of `audioName` is heard.
  if (auto* button = node().Get<Button>()) button->OnTap(*this, [this] { Play(audioName); });
}

void OnClickAudioClip::OnCreate() {
  if (auto* button = node().Get<Button>()) button->OnTap(*this, [this] { Play(clip); });
}

}  // namespace recollect
