#include "engine/animator.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/runtime.h"

namespace recollect {

Clip& Animator::AddDefaultClip(const std::string& name) {
  defaultClip_ = name;
  return AddClip(name);
}

void Animator::Play(std::string_view name) {
  const auto clip = clips_.find(name);
  if (clip == clips_.end()) {
    LogError("{} has no clip named \"{}\"", node().Path(), name);
    return;
  }
  ++playCount_;
  current_ = &clip->second;
  // A clip that only sets values is over at once, and will not undo what is set after it.
  playing_ = IsActive() && (current_->Length() > 0 || !current_->events_.empty());
  time_ = 0;
  nextEvent_ = 0;
  startFrame_ = FrameCount();
  current_->Sample(node(), 0);
}

void Animator::Restart() {
  if (!defaultClip_.empty()) Play(defaultClip_);
}

void Animator::Stop() {
  ++playCount_;
  playing_ = false;
}

double Animator::SecondsUntilNextStep() const {
  if (!playing_) return kNothingDue;
  if (!current_->OnlyMoves()) return 0;
  const auto moved = [this](double seconds) {
    return current_->PixelsMoved(node(), time_, time_ + static_cast<float>(seconds));
  };
  return SecondsUntilAPixel(moved, current_->Length() - time_);
}

Routine Animator::Finished() {
  return Until([self = Ref<Animator>(*this)] { return !self || !self->playing_; });
}

void Animator::OnEnable() {
  if (!playing_) Restart();
}

void Animator::OnAnimate() {
  if (!playing_) return;
  // The time that this frame covers had passed before a clip that it started began.
  if (startFrame_ != FrameCount()) time_ += DeltaTime();

  const float length = current_->Length();
  while (time_ >= length) {
    if (!PlayUpTo(length)) return;
    if (!current_->loops_ || length <= 0) return Stop();
    time_ -= length;
    nextEvent_ = 0;
  }
  PlayUpTo(time_);
}

bool Animator::PlayUpTo(float time) {
  const std::uint64_t play = playCount_;
  const Clip& clip = *current_;
  while (nextEvent_ < clip.events_.size() && clip.events_[nextEvent_].time <= time) {
    // Each event finds the nodes as they are at its own time, however long the frame was.
    const Clip::Event event = clip.events_[nextEvent_++];
    clip.Sample(node(), event.time);
    if (event.owner && play == playCount_) event.action();
    if (play != playCount_) return false;
  }
  clip.Sample(node(), time);
  return play == playCount_;
}

}  // namespace recollect
