// One of the bundled fonts: measures lines of text and rasterises them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/painting/bitmap.h"
#include "platform/display.h"

namespace recollect {

class Typeface {
 public:
  /// Sizes are given in this many steps to a pixel.
  static constexpr int kStepsPerPixel = 8;

  /// Opened at first use and shared by every host in the process; for the main thread only.
  static Typeface& Of(Font font);

  /// From the bytes of a TrueType file, which it keeps.
  explicit Typeface(std::string file);
  ~Typeface();

  /// In ems.
  float Width(std::string_view text);
  float capHeight() const { return capHeight_; }

  /// White ink, with the baseline `Baseline(size)` rows below the top. Empty without any ink.
  Bitmap Rasterise(std::string_view text, int size);
  static int Baseline(int size);

 private:
  class Face;

  std::string file_;  ///< First, so that it outlives the faces that read it.
  std::unique_ptr<Face> measuring_;
  std::unique_ptr<Face> drawing_;
  int drawingSize_ = 0;
  float capHeight_ = 0;
  std::unordered_map<std::string, float> widths_;
};

}  // namespace recollect
