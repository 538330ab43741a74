/*
 * Keeps the list of scene builders and at most one pending load. A request only records the scene
 * and a countdown of frames; EndFrame counts it down, then destroys the old scene's roots, builds
 * the new tree and wakes it. The caller of LoadAsync shares the SceneLoad and reads its progress
 * there.
 */
#include "engine/scenes.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/stage.h"

namespace recollect {
namespace {

constexpr int kAsyncLoadFrames = 3;
constexpr float kProgressBeforeDone = 0.9f;

}  // namespace

void Scenes::Add(std::string name, SceneBuilder build) {
  entries_.push_back({std::move(name), std::move(build)});
}

bool Scenes::Has(std::string_view name) const { return IndexOf(name) < entries_.size(); }

std::vector<std::string> Scenes::Names() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const Entry& entry : entries_) names.push_back(entry.name);
  return names;
}

bool Scenes::Load(std::string_view name) {
  if (!Request(name, 1)) return false;
  OnDirectLoad.Raise(std::string(name));
  return true;
}

bool Scenes::Load(int index) {
  if (index >= 0 && index < std::ssize(entries_)) return Load(entries_[index].name);
  LogError("There is no scene number {}", index);
  return false;
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string_view name) {
  return Request(name, kAsyncLoadFrames) ? pending_ : nullptr;
}

void Scenes::CancelPendingLoad() {
  if (const auto load = std::exchange(pending_, nullptr)) load->isCancelled = true;
}

// Gives the size of the list when no name matches, and the first match among duplicates.
std::size_t Scenes::IndexOf(std::string_view name) const {
  const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                  [name](const Entry& other) { return other.name == name; });
  return entry - entries_.begin();
}

bool Scenes::Request(std::string_view name, int frames) {
  if (!Has(name)) {
    LogError("There is no scene named \"{}\"", name);
    return false;
  }
  // Comes after the name check, so that an unknown name leaves a pending load alone.
  CancelPendingLoad();
  pending_ = std::make_shared<SceneLoad>();
  pendingIndex_ = IndexOf(name);
  framesLeft_ = frames;
  return true;
}

void Scenes::EndFrame(Stage& stage) {
  if (!pending_) return;
  if (--framesLeft_ > 0) {
    // With 3 frames, progress reads 0.45, then 0.9, and the third call makes the change.
    pending_->progress = kProgressBeforeDone / static_cast<float>(framesLeft_);
    return;
  }
  // Emptied before the build, so that a load requested during it stays pending for a later frame.
  const auto load = std::exchange(pending_, nullptr);
  // A copy, since a builder that adds scenes could move the list's elements.
  const Entry entry = entries_[pendingIndex_];
  stage.DestroySceneRoots();

  activeName_ = entry.name;
  Node& root = stage.top().AddChild(entry.name);
  activeRoot_ = root;
  entry.build(root);
  root.Awaken();

  *load = {.progress = 1, .isDone = true};
  OnLoaded.Raise(entry.name);
}

}  // namespace recollect
