// A window with nothing in it: the yardstick for the game's first frame and memory. Alone it hands
// its pixels to the window system as they are, the lightest way to show a picture; with `--opengl`
// it presents through an OpenGL renderer instead. With `--moving` it moves a small box by a pixel
// each sixtieth of a second, handing over just that piece: the least that a screen which moves
// costs, before anything is painted.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>

namespace {

bool PresentInSoftware(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return false;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  return SDL_UpdateWindowSurface(window) == 0;
}

bool PresentWithOpenGl(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return false;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  return true;
}

/// Runs until the window is closed.
void Move(SDL_Window* window) {
  constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);
  constexpr int kTravel = 100;
  for (int frame = 0;; ++frame) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_Rect box{frame % kTravel, 100, 100, 50};
    SDL_FillRect(surface, &box, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_Rect changed{box.x, box.y, box.w + 1, box.h};
    box.x += box.w;
    box.w = 1;
    SDL_FillRect(surface, &box, SDL_MapRGB(surface->format, 255, 255, 255));
    SDL_UpdateWindowSurfaceRects(window, &changed, 1);
    std::this_thread::sleep_for(kFrame);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool opengl = argc > 1 && argv[1] == std::string_view("--opengl");
  const bool moving = argc > 1 && argv[1] == std::string_view("--moving");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450,
                                        800, SDL_WINDOW_RESIZABLE);
  if (!window || !(opengl ? PresentWithOpenGl : PresentInSoftware)(window)) return 1;
  std::fputs("The first frame is on the screen\n", stderr);
  if (moving) {
    Move(window);
    SDL_Quit();
    return 0;
  }

  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    if (!opengl && event.type == SDL_WINDOWEVENT) PresentInSoftware(window);
  }
  SDL_Quit();
}
