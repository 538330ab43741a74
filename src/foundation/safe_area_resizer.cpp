#include "foundation/safe_area_resizer.h"

#include "engine/engine.h"

namespace recollect {

void SafeAreaResizer::OnUpdate() {
  Engine& engine = Engine::Current();
  // The canvas is centred, so its rectangle is the same counted from the top or from the bottom.
  const Rect canvas = engine.stage().viewport();
  const Rect safe = engine.host().display().SafeArea().Intersection(canvas);
  if (safe.IsEmpty()) return;
  const Rect share = Rect::Between((safe.Min() - canvas.Min()) / canvas.Size(),
                                   (safe.Max() - canvas.Min()) / canvas.Size());
  if (share == LastSafeArea) return;
  LastSafeArea = share;
  node().SetAnchors(share.Min(), share.Max());
}

}  // namespace recollect
