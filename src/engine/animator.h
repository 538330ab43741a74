// Plays one of a node's named clips at a time. Hiding the node stops it; showing the node restarts
// the default clip, if there is one.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/clip.h"
#include "engine/component.h"

namespace recollect {

class Animator : public Component {
 public:
  /// The clip of that name, made empty if it is new; so this also serves to change a clip.
  Clip& AddClip(const std::string& name) { return clips_[name]; }
  Clip& AddDefaultClip(const std::string& name);

  /// From the beginning, also when it is already playing. The first keys apply at once. A long
  /// frame still raises every event, in order.
  void Play(std::string_view name);
  /// Plays the default clip from its beginning.
  void Restart();
  /// Leaves everything where it is.
  void Stop();

  bool IsPlaying() const { return playing_; }
  /// Of the clip played last, in seconds; 0 before the first.
  float CurrentLength() const { return current_ ? current_->Length() : 0; }
  Routine Finished();

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnAnimate() override;
  /// A clip that only moves asks for a frame when something has moved a pixel, or for its end.
  double SecondsUntilNextStep() const override;
  bool MovesByThePixel() const override { return playing_ && current_->OnlyMoves(); }
  /// False when an event stopped or replaced the clip.
  bool PlayUpTo(float time);

  std::map<std::string, Clip, std::less<>> clips_;
  std::string defaultClip_;
  const Clip* current_ = nullptr;
  bool playing_ = false;
  float time_ = 0;
  std::size_t nextEvent_ = 0;
  std::uint64_t startFrame_ = 0;
  std::uint64_t playCount_ = 0;
};

}  // namespace recollect
