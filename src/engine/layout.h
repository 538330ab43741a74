// Layouts place a node's children, or the node itself. One is redone only when its settings, its
// node's size or its children changed. A node has at most one.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace recollect {

class Layout : public Component {
 public:
  void Invalidate();
  /// Brings the layout up to date now rather than in the frame's layout step; says whether it was
  /// out of date.
  bool Refresh();
  /// It only places nodes, so that it may also be brought up to date while they are hidden.
  virtual bool OnlyPlaces() const { return true; }

 protected:
  virtual void Arrange() = 0;
  /// What the layout depends on besides its children: its node's size, unless overridden.
  virtual Vec2 Room() const;
  std::vector<Node*> ActiveChildren() const;
  void OnEnable() override { Invalidate(); }

 private:
  Vec2 arrangedFor_{0, 0};
  bool dirty_ = true;
};

/// Calls a function with the node's size at first and whenever it changes, as with the window.
class CustomLayout : public Layout {
 public:
  explicit CustomLayout(std::function<void(Vec2 size)> arrange) : arrange_(std::move(arrange)) {}
  /// The function may do anything, and is called only in view.
  bool OnlyPlaces() const override { return false; }

 private:
  void Arrange() override { arrange_(Room()); }

  std::function<void(Vec2)> arrange_;
};

/// Scales a node of fixed size so that all of it fits in its parent.
class ScaleToFit : public Layout {
 public:
  explicit ScaleToFit(float largestScale = 1) : largestScale_(largestScale) {}

 private:
  Vec2 Room() const override;
  void Arrange() override;

  float largestScale_;
};

/// Makes a node cover its parent while being `width` units wide inside: another reference size.
class ReferenceWidth : public Layout {
 public:
  explicit ReferenceWidth(float width) : width_(width) {}

 private:
  Vec2 Room() const override;
  void Arrange() override;

  float width_;
};

}  // namespace recollect
