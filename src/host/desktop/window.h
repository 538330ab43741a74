// The game's window. It shows the renderer's picture pixel for pixel, also on a dense screen.
#pragma once

#include <memory>
#include <optional>

#include "host/painting/display_base.h"
#include "host/painting/renderer.h"

namespace recollect {

class Window : public DisplayBase {
 public:
  /// Without a size it takes the usual one, or what the screen has room for. Throws when there is
  /// no display.
  Window(const BundledAssets& assets, std::optional<Vec2> size);
  ~Window() override;

  Vec2 PixelSize() const override { return pixelSize_; }
  Rect SafeArea() const override { return Rect::Between({0, 0}, pixelSize_); }
  float Dpi() const override;
  int RefreshRate() const override { return refreshRate_; }
  void SetKeepAwake(bool keepAwake) override;

  bool WantsFrames() const override { return !minimised; }
  void Draw(const DrawList& list) override;
  void Prepare(std::string_view spriteName) override { renderer_.Prepare(spriteName); }
  void Prepare(const DrawList& soon) override { renderer_.Prepare(soon); }

  /// Reads the size and the refresh rate again, after the window has changed or moved.
  void Measure();
  /// Pointer events come in points, which a dense screen fills with several pixels.
  Vec2 PixelsPerPoint() const { return pixelsPerPoint_; }
  void Raise();
  /// After the graphics driver has lost what it held.
  void DropTexture();
  Renderer& renderer() { return renderer_; }

  bool minimised = false;

 private:
  struct Handles;

  std::unique_ptr<Handles> sdl_;
  Renderer renderer_;
  Vec2 pixelSize_{1, 1};
  Vec2 pixelsPerPoint_{1, 1};
  int refreshRate_ = 0;
};

}  // namespace recollect
