// A display that goes away, such as an X server that ends or closes the window's connection, is a
// quit like any other: the game hears it among its events and saves, where the window library
// would have ended the process at once, with the static destructors running under live threads.
#pragma once

struct SDL_Window;

namespace recollect::lost_display {

/// Before the video subsystem starts, so that the error handler it puts first leads to ours.
void Watch();
/// An I/O error on the window's own connection returns to the game, which then quits.
void Guard(SDL_Window* window);
/// The display is gone: the window shows nothing more, and the game is to quit.
bool IsLost();

}  // namespace recollect::lost_display
