#include "support/screen_checks.h"

#include <fmt/core.h>

#include <cstdlib>

#include "theme/metrics.h"

namespace recollect {
namespace {

/// A piece that pops reaches this share of itself beyond its place for a moment.
constexpr float kSwell = 0.05f;

}  // namespace

void ScreenInspector::Look() {
  const Rect viewport = app_.engine().stage().viewport();
  const float bannerTop = viewport.Max().y - kBannerHeight * viewport.height / kCanvasHeight;
  const bool bannerMayShow =
      app_.Sees("Game/Header") && !app_.Sees("EndView") && !app_.Sees("Tutorial");
  const auto note = [&](const SeenNode& node, std::string_view fault) {
    faults_.insert(fmt::format("{} \"{}\" {} at {}x{}", node.path, node.text.value_or(""), fault,
                               viewport.width, viewport.height));
  };

  for (const SeenNode& node : app_.Screen()) {
    if (node.overflows) note(node, "is cut off");
    if (node.text && node.text->ends_with("Key Not Found")) note(node, "is missing");
    if (!node.isControl || !node.tappable) continue;
    if (node.rect.x < viewport.x - 1 || node.rect.Max().x > viewport.Max().x + 1) {
      note(node, "lies beside the screen");
    }
    const float bottom = node.rect.Max().y - node.rect.height * kSwell;
    if (bannerMayShow && bottom > bannerTop + 1) note(node, "lies under the banner");
  }
}

void ScreenInspector::Shoot(const std::string& name) {
  const char* folder = std::getenv("RECOLLECT_SHOTS");
  if (folder && !app_.Shot(fmt::format("{}/{}.png", folder, name))) {
    faults_.insert(fmt::format("{} cannot be written to", folder));
  }
}

}  // namespace recollect
