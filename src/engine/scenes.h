// The list of scenes, and the change from one to the next at a frame's end.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"

namespace recollect {

class Stage;

/// Builds a scene under its root, which bears the scene's name and fills the canvas.
using SceneBuilder = std::function<void(Node& root)>;

struct SceneLoad {
  float progress = 0;  ///< From 0 to 0.9 while loading, then 1.
  bool isDone = false;
  bool isCancelled = false;  ///< A later load took its place.
};

class Scenes {
 public:
  /// Scenes are numbered in the order in which they are added; the app launches into scene 0.
  void Add(std::string name, SceneBuilder build);
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;

  /// Already the new scene's while that is being built.
  const std::string& activeName() const { return activeName_; }
  Node& activeRoot() const { return *activeRoot_; }

  /// Replaces the scene at the end of this frame, and any load still pending. An unknown scene is
  /// logged as an error and changes nothing.
  bool Load(std::string_view name);
  bool Load(int index);
  /// The same over a few frames; nothing for an unknown scene.
  std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name);
  void CancelPendingLoad();

  /// Raised when a load is asked for that is not spread over frames.
  Signal<const std::string&> OnDirectLoad;
  /// Raised after the new scene's components are created and before they start.
  Signal<const std::string&> OnLoaded;

 private:
  friend class Engine;
  struct Entry {
    std::string name;
    SceneBuilder build;
  };

  bool Request(std::string_view name, int frames);
  std::size_t IndexOf(std::string_view name) const;
  void EndFrame(Stage& stage);

  std::vector<Entry> entries_;
  std::string activeName_;
  Ref<Node> activeRoot_;
  std::shared_ptr<SceneLoad> pending_;
  std::size_t pendingIndex_ = 0;
  int framesLeft_ = 0;
};

}  // namespace recollect
