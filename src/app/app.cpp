#include "app/app.h"

#include "engine/engine.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace recollect {

void AddAppScenes(Engine& engine) {
  engine.scenes().Add("Title", [](Node& root) {
    root.Add<Shape>(Rgb(0x4F46C8));
    root.AddChild("Name").Add<Text>(TextStyle{.size = 48, .color = Rgb(0xFFFFFF)}, "Recollect");
  });
}

}  // namespace recollect
