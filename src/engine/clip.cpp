#include "engine/clip.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/grid_layout.h"
#include "engine/log.h"
#include "engine/node.h"

namespace recollect {
namespace {

float ValueAt(const std::vector<Key>& keys, float time, bool steps) {
  const auto next = std::partition_point(keys.begin(), keys.end(),
                                         [time](const Key& key) { return key.time <= time; });
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end() || steps) return last.value;
  return Lerp(last.value, next->value,
              Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void SetSpacing(Node& node, int axis, float value) {
  auto* layout = node.Get<GridLayout>();
  if (layout && layout->grid().spacing[axis] != value) layout->Edit().spacing[axis] = value;
}

void Apply(Node& node, Property property, float value) {
  const Box& box = node.box();
  switch (property) {
    case Property::X: node.SetPosition({value, box.position.y}); break;
    case Property::Y: node.SetPosition({box.position.x, value}); break;
    case Property::OffsetX: node.SetOffset({value, box.offset.y}); break;
    case Property::OffsetY: node.SetOffset({box.offset.x, value}); break;
    case Property::Width: node.SetWidth(value); break;
    case Property::Height: node.SetHeight(value); break;
    case Property::Scale: node.SetScale(value); break;
    case Property::ScaleX: node.SetScale({value, box.scale.y}); break;
    case Property::ScaleY: node.SetScale({box.scale.x, value}); break;
    case Property::Rotation: node.SetRotation(value); break;
    case Property::Opacity: node.SetOpacity(value); break;
    case Property::Active: node.SetActive(value > 0); break;
    case Property::SpacingX: SetSpacing(node, 0, value); break;
    case Property::SpacingY: SetSpacing(node, 1, value); break;
  }
}

}  // namespace

Clip& Clip::Curve(std::string path, Property property, std::vector<Key> keys) {
  std::erase_if(tracks_, [&](const Track& track) {
    return track.path == path && track.property == property;
  });
  if (!keys.empty()) tracks_.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

Clip& Clip::At(float time, const Referable& owner, std::function<void()> action) {
  const auto later = std::partition_point(
      events_.begin(), events_.end(), [time](const Event& event) { return event.time <= time; });
  events_.insert(later, {time, owner, std::move(action)});
  return *this;
}

Clip& Clip::Lasting(float seconds) {
  minLength_ = seconds;
  return *this;
}

Clip& Clip::Looping() {
  loops_ = true;
  return *this;
}

float Clip::Length() const {
  float length = std::max(minLength_, events_.empty() ? 0 : events_.back().time);
  for (const Track& track : tracks_) length = std::max(length, track.keys.back().time);
  return length;
}

bool Clip::OnlyMoves() const {
  const auto moves = [](const Track& track) {
    using enum Property;
    switch (track.property) {
      case Opacity:
      case Active:
      case SpacingX:
      case SpacingY: return false;
      default: return true;
    }
  };
  return events_.empty() && std::all_of(tracks_.begin(), tracks_.end(), moves);
}

float Clip::PixelsMoved(Node& root, float from, float to) const {
  float moved = 0;
  for (const Track& track : tracks_) {
    const Node* node = root.Find(track.path);
    if (!node || !node->parent()) continue;
    const float pixelsPerUnit = glm::length(node->parent()->ToPixels().xAxis);
    const float diagonal = glm::length(node->Size()) * pixelsPerUnit;
    const float change =
        std::abs(ValueAt(track.keys, to, false) - ValueAt(track.keys, from, false));
    switch (track.property) {
      case Property::Scale:
      case Property::ScaleX:
      case Property::ScaleY: moved += change * diagonal; break;
      case Property::Rotation: moved += glm::radians(change) * diagonal; break;
      default: moved += change * pixelsPerUnit;
    }
  }
  return moved;
}

void Clip::Sample(Node& root, float time) const {
  // By index: showing a node runs handlers, which may change this clip.
  for (std::size_t i = 0; i < tracks_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    const Track& track = tracks_[i];
    if (Node* node = root.Find(track.path)) {
      Apply(*node, track.property, ValueAt(track.keys, time, track.property == Property::Active));
    } else if (time == 0) {
      LogError("A clip of {} drives \"{}\", which is not there", root.Path(), track.path);
    }
  }
}

}  // namespace recollect
