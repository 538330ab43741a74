// How the window's picture reaches the screen. The renderer paints in memory either way: this only
// decides who carries the pixels, and it decides before any graphics library is loaded, since
// asking OpenGL what it runs on costs more than showing the picture without it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

struct SDL_Window;

namespace recollect {

enum class Presentation : std::uint8_t {
  Card,      ///< Through the graphics card, in step with the screen.
  Software,  ///< The pixels go to the window system as they are.
};

/// What the machine offers, and what the player asked SDL for, if anything.
struct GraphicsAtHand {
  std::string_view renderDriver;             ///< SDL_RENDER_DRIVER, empty if unset.
  std::string_view framebufferAcceleration;  ///< SDL_FRAMEBUFFER_ACCELERATION, empty if unset.
  bool hasCard = false;
};

/// A renderer or a framebuffer setting that the player gave wins; otherwise the card, if any.
Presentation ChoosePresentation(const GraphicsAtHand& graphics);

/// Whether this process may draw on a graphics card: one of the kernel's render nodes in `folder`
/// opens for reading and writing.
bool CanOpenRenderNode(const std::filesystem::path& folder = "/dev/dri");

/// A card that this process may draw on and, on X, a server that takes pictures from it. A virtual
/// X server, or one on another machine, takes pixels only, and OpenGL would run on the processor.
bool HasGraphicsCard(SDL_Window* window);

}  // namespace recollect
