/*
 * Holds a clip's curves and events, and sets the nodes below a root to the values of a given time.
 * Sample evaluates each track and applies it to the node at the track's path. Properties of the
 * box are applied to a copy of it, which lets PixelsMoved try out the same curves without touching
 * a node. The keys of a track must be in order of time, and no track is without keys, since
 * ValueAt and Length read the first or last one unchecked.
 */
#include "engine/clip.h"

#include <algorithm>

#include "engine/grid_layout.h"
#include "engine/log.h"
#include "engine/node.h"

namespace recollect {
namespace {

float ValueAt(const std::vector<Key>& keys, float time, bool steps) {
  // Finds the first key after the time. With linear easing, keys of 10 at 0 seconds and 20 at 2
  // give 12.5 at 0.5. Of several keys at one time the last counts, and the two keys blended below
  // always differ in time, so the division is never by zero.
  const auto next = std::partition_point(keys.begin(), keys.end(),
                                         [time](const Key& key) { return key.time <= time; });
  // Before the first key its value already holds.
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end() || steps) return last.value;
  // The easing is that of the key being approached, not of the one left behind.
  return Lerp(last.value, next->value,
              Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void SetSpacing(Node& node, int axis, float value) {
  auto* layout = node.Get<GridLayout>();
  // Edit is called only for a value that differs, so a curve at rest does not touch the layout on
  // each frame.
  if (layout && layout->grid().spacing[axis] != value) layout->Edit().spacing[axis] = value;
}

/// Whether the property is one of the node's box: one that moves, turns or sizes it.
bool IsOfTheBox(Property property) {
  using enum Property;
  switch (property) {
    case Opacity:
    case Active:
    case SpacingX:
    case SpacingY: return false;
    default: return true;
  }
}

/// For a property that `IsOfTheBox`.
void Apply(Box& box, Property property, float value) {
  switch (property) {
    case Property::X: box.position.x = value; break;
    case Property::Y: box.position.y = value; break;
    case Property::OffsetX: box.offset.x = value; break;
    case Property::OffsetY: box.offset.y = value; break;
    case Property::Width: box.SetLength(0, value); break;
    case Property::Height: box.SetLength(1, value); break;
    case Property::Scale: box.scale = {value, value}; break;
    case Property::ScaleX: box.scale.x = value; break;
    case Property::ScaleY: box.scale.y = value; break;
    case Property::Rotation: box.rotation = value; break;
    default: break;
  }
}

void Apply(Node& node, Property property, float value) {
  switch (property) {
    case Property::Opacity: node.SetOpacity(value); break;
    case Property::Active: node.SetActive(value > 0); break;
    case Property::SpacingX: SetSpacing(node, 0, value); break;
    case Property::SpacingY: SetSpacing(node, 1, value); break;
    default: {
      Box box = node.box();
      Apply(box, property, value);
      node.SetBox(box);
    }
  }
}

}  // namespace

Clip& Clip::Curve(std::string path, Property property, std::vector<Key> keys) {
  // A node's property has one track at most: a new curve replaces the old one, and an empty list
  // of keys just removes it.
  std::erase_if(tracks_, [&](const Track& track) {
    return track.path == path && track.property == property;
  });
  if (!keys.empty()) tracks_.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

Clip& Clip::At(float time, const Referable& owner, std::function<void()> action) {
  // Keeps the events in order of time, which Length and the animator rely on. Events at the same
  // time stay in the order in which they were added.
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
  // The latest of the three ends counts: a minimum of 1, a last event at 1.5 and a last key at 2
  // make a length of 2.
  float length = std::max(minLength_, events_.empty() ? 0 : events_.back().time);
  for (const Track& track : tracks_) length = std::max(length, track.keys.back().time);
  return length;
}

// An event rules this out, as it has to be raised at its time whether or not a pixel has moved.
bool Clip::OnlyMoves() const {
  const auto moves = [](const Track& track) { return IsOfTheBox(track.property); };
  return events_.empty() && std::all_of(tracks_.begin(), tracks_.end(), moves);
}

float Clip::PixelsMoved(Node& root, float from, float to) const {
  // Each node with all of its curves at once; the nodes add up, since one may carry another.
  float moved = 0;
  for (auto track = tracks_.begin(); track != tracks_.end(); ++track) {
    const auto samePath = [&track](const Track& other) { return other.path == track->path; };
    // An earlier track with the same path has already dealt with this node and all its curves.
    if (std::any_of(tracks_.begin(), track, samePath)) continue;
    const Node* node = root.Find(track->path);
    if (!node) continue;
    // Both copies start from the present box, so a property without a curve is the same in each
    // and adds no movement.
    Box before = node->box();
    Box after = before;
    for (auto each = track; each != tracks_.end(); ++each) {
      if (!samePath(*each)) continue;
      Apply(before, each->property, ValueAt(each->keys, from, false));
      Apply(after, each->property, ValueAt(each->keys, to, false));
    }
    moved += PixelsBetween(*node, before, after);
  }
  return moved;
}

void Clip::Sample(Node& root, float time) const {
  // By index: showing a node runs handlers, which may change this clip.
  for (std::size_t i = 0; i < tracks_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    const Track& track = tracks_[i];
    if (Node* node = root.Find(track.path)) {
      // Active steps from key to key. Blended from 0 to 1, it would be above 0 right after the
      // first key, and the node would show too early.
      Apply(*node, track.property, ValueAt(track.keys, time, track.property == Property::Active));
    } else if (time == 0) {
      LogError("A clip of {} drives \"{}\", which is not there", root.Path(), track.path);
    }
  }
}

}  // namespace recollect
