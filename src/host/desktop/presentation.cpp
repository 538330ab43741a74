/*
 * Picks between the graphics card and plain pixels. `ChoosePresentation` decides from settings and
 * a flag that its caller gathers, and touches no device itself. `HasGraphicsCard` looks at the
 * machine: it tries the render nodes first, and on X11 then asks the server for its extensions.
 */
#include "host/desktop/presentation.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "host/files/descriptor.h"

namespace recollect {
namespace {

bool SameWord(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b,
                            [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// `offMeansSoftware` is for the framebuffer setting, where "0" and "false" turn the acceleration
// off; a render driver's setting holds a name.
bool SaysSoftware(std::string_view setting, bool offMeansSoftware) {
  return SameWord(setting, "software") ||
         (offMeansSoftware && (setting == "0" || SameWord(setting, "false")));
}

/// The extensions by which an X server shares buffers with a graphics card's driver.
constexpr const char* kCardExtensions[] = {"DRI3", "DRI2", "NV-GLX"};

bool ServerHasCard(Display* display) {
  return std::ranges::any_of(kCardExtensions, [&](const char* name) {
    int opcode = 0;
    int event = 0;
    int error = 0;
    return XQueryExtension(display, name, &opcode, &event, &error) != 0;
  });
}

}  // namespace

Presentation ChoosePresentation(const GraphicsAtHand& graphics) {
  // A render driver that is given settles the matter: "opengl" gives `Card` even when the
  // framebuffer setting is "0".
  if (!graphics.renderDriver.empty()) {
    return SaysSoftware(graphics.renderDriver, false) ? Presentation::Software : Presentation::Card;
  }
  if (!graphics.framebufferAcceleration.empty()) {
    return SaysSoftware(graphics.framebufferAcceleration, true) ? Presentation::Software
                                                                : Presentation::Card;
  }
  return graphics.hasCard ? Presentation::Card : Presentation::Software;
}

bool CanOpenRenderNode(const std::filesystem::path& folder) {
  std::error_code error;
  // With the error code passed in, a missing or unreadable folder does not throw: the loop ends
  // and the answer is false.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::filesystem::path& node = entry->path();
    if (node.filename().string().starts_with("renderD") &&
        Descriptor(open(node.c_str(), O_RDWR | O_CLOEXEC))) {
      return true;
    }
  }
  return false;
}

bool HasGraphicsCard(SDL_Window* window) {
  if (!CanOpenRenderNode()) return false;
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system)) return false;
  // Away from X11, a render node that opens is enough.
  return system.subsystem != SDL_SYSWM_X11 || ServerHasCard(system.info.x11.display);
}

}  // namespace recollect
