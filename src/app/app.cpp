#include "app/app.h"

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace recollect {

void AddAppScenes(Engine& engine) {
  engine.scenes().Add("Title", [](Node& root) {
    auto& backdrop = root.Add<Shape>(Rgb(0x4F46C8));
    root.Add<Button>().OnTap(backdrop, [&backdrop] { backdrop.SetColor(Rgb(0x23204A)); });
    root.AddChild("Name").Add<Text>(TextStyle{.size = 48, .color = Rgb(0xFFFFFF)}, "Recollect");
  });
}

}  // namespace recollect
