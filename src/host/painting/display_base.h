// The part of a display that does not depend on where its pixels go.
#pragma once

#include "host/painting/typeface.h"
#include "platform/display.h"

namespace recollect {

class DisplayBase : public Display {
 public:
  /// Nothing here can turn the screen; the wish is only remembered.
  ScreenOrientation Orientation() const override { return orientation_; }
  void SetOrientation(ScreenOrientation orientation) override { orientation_ = orientation; }

  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
  /// Not above 0 while the game has asked for none.
  int targetFrameRate() const { return targetFrameRate_; }

  float TextWidth(std::string_view text, Font font) override {
    return Typeface::Of(font).Width(text);
  }

 private:
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
  int targetFrameRate_ = 0;
};

}  // namespace recollect
