// A screen that nobody looks at until its picture is asked for.
#pragma once

#include <memory>
#include <optional>

#include "host/painting/bundled_assets.h"
#include "host/painting/display_base.h"

namespace recollect {

class Renderer;

class ImageDisplay : public DisplayBase {
 public:
  enum class Output : std::uint8_t {
    Nothing,  ///< No draw list is even built.
    Lists,    ///< Lists are built and counted.
    Pixels,
  };

  ImageDisplay(const BundledAssets& assets, Vec2 pixelSize);
  ~ImageDisplay() override;

  Vec2 PixelSize() const override { return size; }
  Rect SafeArea() const override { return safeArea.value_or(Rect::Between({0, 0}, size)); }
  float Dpi() const override { return dpi; }
  int RefreshRate() const override { return refreshRate; }
  void SetKeepAwake(bool keepAwake) override { keptAwake = keepAwake; }

  bool WantsFrames() const override { return output != Output::Nothing; }
  void Draw(const DrawList& list) override;
  void Prepare(std::string_view spriteName) override;
  void Prepare(const DrawList& soon) override;

  /// Pictures are still being made on another thread for frames to come.
  bool IsPreparing() const;
  /// The last frame that was drawn with `Output::Pixels`.
  const Bitmap& picture() const;

  Vec2 size;
  std::optional<Rect> safeArea;  ///< The whole screen unless set.
  float dpi = 160;
  int refreshRate = 60;
  bool keptAwake = false;
  Output output = Output::Nothing;
  int framesDrawn = 0;

 private:
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace recollect
