/*
 * Gives scenes small actions for a clip's events to call, for sound, hiding and changing scene,
 * plus a node that turns every frame.
 */
#include "shell/animation_functions.h"

#include <cmath>

#include "engine/runtime.h"
#include "engine/scenes.h"
#include "foundation/audio_manager.h"

namespace recollect {

void AnimationFunctions::Desactivar() { node().Hide(); }

void AnimationFunctions::PlaySoundAlways() {
  if (auto* source = node().Get<AudioSource>()) {
    source->SetClip(sound);
    source->Play();
  }
}

void AnimationFunctions::PlaySoundFromAudioManager() {
  AudioManager::Instance->PlaySound(sound, 1);
}

void AnimationFunctions::StopSound() {
  if (auto* source = node().Get<AudioSource>()) source->Stop();
}

void AnimationFunctions::GoToScene() { TheScenes().Load(sceneToGo); }

void PlayClipAnimationFn::PlaySound() { AudioManager::Instance->PlaySound(clip, 1); }

void RotacionConstante::OnUpdate() {
  constexpr float kFullTurn = 360;
  // The remainder keeps the angle within one turn however long it runs: 350 degrees plus 500 a
  // second for 0.04 s is 370, which is set as 10.
  node().SetRotation(std::fmod(node().box().rotation + velRot * DeltaTime(), kFullTurn));
}

}  // namespace recollect
