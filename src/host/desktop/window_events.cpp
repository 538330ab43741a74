/*
 * Each polled event goes through the outer Translate, which passes window events to the inner one.
 * Both append to one list, so events keep SDL's order, and one SDL event may add none, one or two.
 * Measure runs before Exposed is queued, and a position is scaled by the ratio the window holds at
 * that moment.
 */
#include "host/desktop/window_events.h"

#include <SDL.h>

namespace recollect {
namespace {

using enum HostEvent::Kind;

// SDL may report one state several times, as with SHOWN and then RESTORED; only a change of the
// flag queues an event.
void SetMinimised(Window& window, bool minimised, std::vector<HostEvent>& events) {
  if (window.minimised == minimised) return;
  window.minimised = minimised;
  events.push_back({minimised ? Pause : Resume});
}

void Translate(const SDL_WindowEvent& event, Window& window, std::vector<HostEvent>& events) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(window, true, events); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    // Falls through since a window that comes back may have another size: a minimised one yields
    // Resume, then Exposed.
    case SDL_WINDOWEVENT_MAXIMIZED: SetMinimised(window, false, events); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      window.Measure();
      events.push_back({Exposed});
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: events.push_back({FocusGained}); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: events.push_back({FocusLost}); break;
    case SDL_WINDOWEVENT_LEAVE:
      // A drag goes on outside the window until the button comes up.
      if (!(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK))
        events.push_back({PointerGone});
      break;
    default: break;
  }
}

/// SDL reports the first finger on a touch screen as the left mouse button.
void Translate(const SDL_Event& event, Window& window, std::vector<HostEvent>& events) {
  // With two pixels per point, the point (100, 50) becomes the pixel (200, 100).
  const auto pixel = [&](int x, int y) { return Vec2{x, y} * window.PixelsPerPoint(); };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      events.push_back({PointerMove, pixel(event.motion.x, event.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      const bool down = event.button.state == SDL_PRESSED;
      events.push_back({down ? PointerDown : PointerUp, pixel(event.button.x, event.button.y)});
      // A lifted finger leaves nothing hovering, so a touch ends in PointerUp and then
      // PointerGone; a mouse ends in PointerUp alone.
      if (!down && event.button.which == SDL_TOUCH_MOUSEID) events.push_back({PointerGone});
      break;
    }
    case SDL_MOUSEWHEEL:
      events.push_back(
          {Wheel, pixel(event.wheel.mouseX, event.wheel.mouseY), -event.wheel.preciseY});
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      if (!event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK))
        events.push_back({Back});
      break;
    }
    case SDL_WINDOWEVENT: Translate(event.window, window, events); break;
    case SDL_RENDER_DEVICE_RESET:
      // Without a texture, the next Draw makes one and uploads the whole picture.
      window.DropTexture();
      events.push_back({Exposed});
      break;
    case SDL_APP_LOWMEMORY:
      window.renderer().DropCaches();
      events.push_back({LowMemory});
      break;
    case SDL_QUIT: events.push_back({Quit}); break;  // Also for SIGTERM and SIGINT.
    default: break;
  }
}

}  // namespace

std::vector<HostEvent> TakeWindowEvents(Window& window) {
  std::vector<HostEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, window, events);
  return events;
}

}  // namespace recollect
