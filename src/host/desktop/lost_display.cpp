#include "host/desktop/lost_display.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "engine/log.h"

namespace recollect::lost_display {
namespace {

std::atomic<bool> lost = false;
std::atomic<Display*> guarded = nullptr;
XErrorHandler usualErrorHandler = nullptr;

/// Xlib calls this for every connection that fails, before its exit handler.
int NoteTheLoss(Display* display) {
  if (!lost.exchange(true)) LogWarning("The display is gone: the game quits");
  if (display == guarded) return 0;
  // Another connection of the window library's own: its exit handler would end the process with
  // the static destructors running under the threads, and this thread cannot save.
  _exit(EXIT_FAILURE);
}

/// Instead of ending the process. Whether the game sleeps or is in a frame, the quit wakes it, and
/// is pushed without the wake-up that would go through another connection to the same server.
void ReturnToTheGame(Display* /*display*/, void* /*unused*/) {
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PeepEvents(&quit, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
}

/// Once the display is gone, a request that it refuses, such as one for a window that it has
/// closed, is no fault.
int UnlessLost(Display* display, XErrorEvent* error) {
  return lost ? 0 : usualErrorHandler(display, error);
}

}  // namespace

void Watch() {
  XSetIOErrorHandler(NoteTheLoss);
  const XErrorHandler previous = XSetErrorHandler(UnlessLost);
  if (previous != UnlessLost) usualErrorHandler = previous;
}

void Guard(SDL_Window* window) {
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return;
  guarded = system.info.x11.display;
  XSetIOErrorExitHandler(system.info.x11.display, ReturnToTheGame, nullptr);
}

bool IsLost() { return lost; }

}  // namespace recollect::lost_display
