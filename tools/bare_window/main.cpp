// A window with nothing in it: the yardstick for the game's first frame and memory. Alone it hands
// its pixels to the window system as they are, the lightest way to show a picture; with `--opengl`
// it presents through an OpenGL renderer instead.
#include <SDL.h>

#include <cstdio>
#include <string_view>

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

}  // namespace

int main(int argc, char** argv) {
  const bool opengl = argc > 1 && argv[1] == std::string_view("--opengl");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450,
                                        800, SDL_WINDOW_RESIZABLE);
  if (!window || !(opengl ? PresentWithOpenGl : PresentInSoftware)(window)) return 1;
  std::fputs("The first frame is on the screen\n", stderr);

  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    if (!opengl && event.type == SDL_WINDOWEVENT) PresentInSoftware(window);
  }
  SDL_Quit();
}
