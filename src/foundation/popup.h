// The base of every dialog. The component's own node stays active; its body is shown and hidden.
#pragma once

#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/node.h"
#include "engine/signal.h"

namespace recollect {

class Popup : public Component {
 public:
  /// The visible body.
  Ref<Node> popupObject;
  bool _canCloseWithBackButton = true;
  /// Gets the popup's drawing order; optional.
  Ref<Canvas> _canvas;
  /// Takes the pointer only while the popup is on top; optional.
  Ref<Node> _raycaster;

  Signal<> OnOpen;
  Signal<> OnClose;

  bool canCloseWithBackButton() const { return _canCloseWithBackButton; }
  Canvas* canvas() const { return _canvas.Get(); }
  Node* raycaster() const { return _raycaster.Get(); }

  /// A popup that is opened twice needs two closes.
  virtual void Open();
  /// Refused, with a warning, unless the popup is on top.
  virtual void Close();
  virtual void OpenAnimation();
  virtual void CloseAnimation();

  bool IsOnTop() const;
  void SetCanvasOrder(int order) const;
  void SetInteractuable(bool on) const;

 protected:
  /// Leaves the stack. An override calls this too.
  void OnDestroy() override;
};

/// Keeps the canvases inside a popup above it, and touchable only while it is open.
class PopupChildCanvasUpdater : public Component {
 public:
  explicit PopupChildCanvasUpdater(Popup& popup) : target(popup) {}

  Ref<Popup> target;

 private:
  void OnCreate() override;
  void Opened() const;
  void SetTouchable(bool touchable) const;

  /// Each with the order that the scene gave it.
  std::vector<std::pair<Ref<Canvas>, int>> canvasDic;
};

}  // namespace recollect
