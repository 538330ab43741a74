/*
 * Lists what is visible or pressable by walking the draw order after a fresh layout. Each node
 * passes a clip test, then is kept if its graphic shows or its target takes the pointer.
 */
#include "engine/screen_view.h"

#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/pointer_target.h"

namespace recollect {

std::vector<SeenNode> LookAtScreen() {
  Engine& engine = Engine::Current();
  engine.stage().LayOut();
  DrawOrder& order = engine.drawOrder();

  std::vector<SeenNode> screen;
  for (const PlacedNode& placed : order.Nodes()) {
    SeenNode seen{.rect = placed.PixelRect(), .clip = placed.clip};
    if (!seen.rect.Overlaps(placed.clip)) continue;

    // Describe also fills in `seen`, and is reached only when there is a graphic that is not fully
    // transparent.
    const bool shows = placed.graphic && placed.opacity * placed.graphic->color().a > 0 &&
                       placed.graphic->Describe(seen);
    // A cover's pictures keep the pointer out, but are nothing to press.
    const bool takesPointer = placed.target && placed.takesPointer && !placed.target->covers();
    if (!shows && !takesPointer) continue;

    seen.path = placed.node->Path();
    if (shows) seen.color = placed.graphic->color() * Color{}.WithAlpha(placed.opacity);
    if (takesPointer) {
      seen.isControl = placed.target->IsControl();
      // The hit test finds whether something else would catch a press there: a button with its
      // centre covered is not tappable.
      seen.tappable =
          placed.target->interactable() && order.HitTest(seen.rect.Centre()) == placed.target;
    }
    screen.push_back(std::move(seen));
  }
  return screen;
}

}  // namespace recollect
