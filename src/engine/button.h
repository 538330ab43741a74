// A pointer target that calls an operation when tapped and shows its state by tinting a graphic.
#pragma once

#include <utility>

#include "engine/graphic.h"
#include "engine/pointer_target.h"

namespace recollect {

/// Each multiplies the colour of the tinted graphic.
struct ButtonColors {
  Color normal;
  Color highlighted{0.96f, 0.96f, 0.96f};
  Color pressed{0.88f, 0.88f, 0.88f};
  Color disabled;
};

class Button : public PointerTarget {
 public:
  Button() : PointerTarget(Catch::Rect) {}

  /// `handler` is a method of the owner or any other callable.
  template <class Owner, class Handler>
  Button& OnTap(Owner& owner, Handler handler) {
    Tapped.Subscribe(owner, std::move(handler));
    return *this;
  }

  Graphic* tinted() const { return tinted_.Get(); }
  Button& SetTinted(Graphic& graphic);
  const ButtonColors& colors() const { return colors_; }
  Button& SetColors(const ButtonColors& colors);

  /// For motion that follows `IsPressed`.
  Signal<> StateChanged;

 protected:
  void OnStateChanged() override;

 private:
  void ApplyTint() const;

  Ref<Graphic> tinted_;
  ButtonColors colors_;
};

}  // namespace recollect
