#include "host/desktop/window.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "host/common/aside.h"
#include "host/desktop/lost_display.h"
#include "host/desktop/muted_standard_error.h"
#include "host/desktop/presentation.h"

namespace recollect {
namespace {

constexpr Vec2 kUsualSize{450, 800};
constexpr Vec2 kSmallestSize{230, 400};
/// Leaves room for the title bar.
constexpr float kMostOfScreenHeight = 0.92f;
constexpr int kUsualRefreshRate = 60;
constexpr int kIconSide = 128;
constexpr std::string_view kIcon = "brand/icon";

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

class Video {
 public:
  Video() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Recollect");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    lost_display::Watch();
    const MutedStandardError muted;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(fmt::format("no display to open a window on ({})", SDL_GetError()));
    }
    SDL_StopTextInput();
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  /// A display that has gone is not spoken to again: closing the library's connections would wait
  /// for answers that never come, and take what the server refused for faults that end the process.
  ~Video() {
    if (!lost_display::IsLost()) SDL_Quit();
  }
};

Vec2 SizeThatFitsTheScreen() {
  SDL_Rect screen{};
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kUsualSize;
  const Vec2 room = Vec2{screen.w, screen.h} * Vec2{1, kMostOfScreenHeight} / kUsualSize;
  return kUsualSize * std::min({1.0f, room.x, room.y});
}

/// Whether the OpenGL context in use runs on the processor, as it does in a virtual machine.
bool GraphicsAreEmulated() {
  constexpr unsigned kRendererName = 0x1F01;
  if (!SDL_GL_GetCurrentContext()) return false;
  const auto getString =
      reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(kRendererName) : nullptr;
  return name && std::string_view(name).starts_with("llvmpipe");
}

std::string_view HintOf(const char* name) {
  const char* value = SDL_GetHint(name);
  return value ? value : "";
}

/// Null where the window shows its own surface. A card shows the picture in step with the screen;
/// an emulated one only costs time and memory, and the window system takes the pixels as they are.
/// What the player set in SDL's variables is taken as it stands.
SDL_Renderer* CreatePresenter(SDL_Window* window) {
  const std::string_view driver = HintOf(SDL_HINT_RENDER_DRIVER);
  const std::string_view acceleration = HintOf(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  const bool asked = !driver.empty() || !acceleration.empty();
  if (ChoosePresentation({driver, acceleration, !asked && HasGraphicsCard(window)}) ==
      Presentation::Card) {
    SDL_Renderer* presenter = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (presenter && (asked || !GraphicsAreEmulated())) return presenter;
    if (presenter) SDL_DestroyRenderer(presenter);
  }
  // Else SDL would fill the surface through a renderer of its own.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return nullptr;
}

/// On another thread, while the first frame is made.
Aside<std::optional<Bitmap>> DecodeIcon(const BundledAssets& assets) {
  const bool bundled = assets.IsBundledPicture(kIcon);
  return {ThreadPurpose::Icon, [&assets, bundled]() -> std::optional<Bitmap> {
            const std::optional<Bitmap> picture =
                bundled ? assets.DecodeBundledPicture(kIcon) : std::nullopt;
            if (!picture || picture->width < kIconSide || picture->height < kIconSide) return {};
            return Shrunk(*picture, kIconSide, kIconSide);
          }};
}

void SetIcon(SDL_Window* window, Bitmap& icon) {
  const Owned<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), kIconSide, kIconSide, 32,
                                         kIconSide * sizeof(Pixel), SDL_PIXELFORMAT_ARGB8888),
      SDL_FreeSurface);
  SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

struct Window::Handles {
  void ShowOnCard(const Bitmap& picture, std::vector<SDL_Rect> areas);
  void ShowInSoftware(const Bitmap& picture, std::vector<SDL_Rect> areas);

  Video video;
  Owned<SDL_Window> window{nullptr, SDL_DestroyWindow};
  Owned<SDL_Renderer> presenter{nullptr, SDL_DestroyRenderer};  ///< Null in software.
  Owned<SDL_Texture> texture{nullptr, SDL_DestroyTexture};
  /// The window shows itself, its icon and its first picture at once.
  std::optional<Aside<std::optional<Bitmap>>> icon;
  bool shown = false;
  /// In software the window system may have lost the pixels, or the surface be new.
  bool wholePictureDue = true;
  SDL_Surface* surface = nullptr;
};

void Window::Handles::ShowOnCard(const Bitmap& picture, std::vector<SDL_Rect> areas) {
  if (!texture) {
    texture.reset(SDL_CreateTexture(presenter.get(), SDL_PIXELFORMAT_RGB888,
                                    SDL_TEXTUREACCESS_STATIC, picture.width, picture.height));
    if (!texture) return LogError("Cannot draw the window: {}", SDL_GetError());
    areas = {{0, 0, picture.width, picture.height}};
  }
  for (const SDL_Rect& area : areas) {
    SDL_UpdateTexture(texture.get(), &area, picture.Row(area.y) + area.x,
                      picture.width * static_cast<int>(sizeof(Pixel)));
  }
  SDL_RenderCopy(presenter.get(), texture.get(), nullptr, nullptr);
  SDL_RenderPresent(presenter.get());
}

void Window::Handles::ShowInSoftware(const Bitmap& picture, std::vector<SDL_Rect> areas) {
  SDL_Surface* const current = SDL_GetWindowSurface(window.get());
  if (!current) return LogError("Cannot draw the window: {}", SDL_GetError());
  if (std::exchange(surface, current) != current || wholePictureDue) {
    areas = {{0, 0, picture.width, picture.height}};
  }
  const SDL_Rect shared{0, 0, std::min(picture.width, current->w),
                        std::min(picture.height, current->h)};
  std::erase_if(areas,
                [&shared](SDL_Rect& area) { return !SDL_IntersectRect(&area, &shared, &area); });
  if (areas.empty()) return;
  for (const SDL_Rect& area : areas) {
    auto* const target = static_cast<std::uint8_t*>(current->pixels) +
                         static_cast<std::ptrdiff_t>(area.y) * current->pitch +
                         static_cast<std::ptrdiff_t>(area.x) * current->format->BytesPerPixel;
    SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGB888, picture.Row(area.y) + area.x,
                      picture.width * static_cast<int>(sizeof(Pixel)), current->format->format,
                      target, current->pitch);
  }
  SDL_UpdateWindowSurfaceRects(window.get(), areas.data(), static_cast<int>(areas.size()));
  wholePictureDue = false;
}

Window::Window(const BundledAssets& assets, std::optional<Vec2> size)
    : sdl_(std::make_unique<Handles>()), renderer_(assets) {
  const glm::ivec2 points = size ? *size : SizeThatFitsTheScreen();
  sdl_->window.reset(SDL_CreateWindow(
      "Recollect", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  SDL_Window* window = sdl_->window.get();
  if (window) sdl_->presenter.reset(CreatePresenter(window));
  if (!window || (!sdl_->presenter && !SDL_GetWindowSurface(window))) {
    throw std::runtime_error(fmt::format("cannot open a window ({})", SDL_GetError()));
  }
  lost_display::Guard(window);
  const glm::ivec2 smallest = kSmallestSize;
  SDL_SetWindowMinimumSize(window, std::min(smallest.x, points.x), std::min(smallest.y, points.y));
  sdl_->icon.emplace(DecodeIcon(assets));
  Measure();
}

Window::~Window() {
  // Closing a window waits for the server to say that it has gone, which a lost one never says.
  if (lost_display::IsLost()) {
    static_cast<void>(sdl_->texture.release());
    static_cast<void>(sdl_->presenter.release());
    static_cast<void>(sdl_->window.release());
  }
}

float Window::Dpi() const {
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(sdl_->window.get()), &dpi, nullptr, nullptr);
  return dpi;
}

void Window::SetKeepAwake(bool keepAwake) {
  (keepAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void Window::Draw(const DrawList& list) {
  if (lost_display::IsLost()) return;
  std::vector<SDL_Rect> areas;
  for (const Rect& changed : renderer_.Draw(list, pixelSize_)) {
    areas.push_back({static_cast<int>(changed.x), static_cast<int>(changed.y),
                     static_cast<int>(changed.width), static_cast<int>(changed.height)});
  }
  if (!std::exchange(sdl_->shown, true)) {
    if (std::optional<Bitmap> icon = sdl_->icon->get()) SetIcon(sdl_->window.get(), *icon);
    SDL_ShowWindow(sdl_->window.get());
  }
  if (sdl_->presenter) {
    sdl_->ShowOnCard(renderer_.picture(), std::move(areas));
  } else {
    sdl_->ShowInSoftware(renderer_.picture(), std::move(areas));
  }
}

void Window::Measure() {
  glm::ivec2 points{0, 0};
  glm::ivec2 pixels{0, 0};
  SDL_GetWindowSize(sdl_->window.get(), &points.x, &points.y);
  if (sdl_->presenter) {
    SDL_GetRendererOutputSize(sdl_->presenter.get(), &pixels.x, &pixels.y);
  } else {
    SDL_GetWindowSizeInPixels(sdl_->window.get(), &pixels.x, &pixels.y);
  }
  sdl_->wholePictureDue = true;
  if (std::min({points.x, points.y, pixels.x, pixels.y}) > 0) {
    if (pixelSize_ != Vec2(pixels)) DropTexture();
    pixelSize_ = pixels;
    pixelsPerPoint_ = pixelSize_ / Vec2(points);
  }
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(sdl_->window.get()), &mode);
  refreshRate_ = mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void Window::Raise() {
  if (lost_display::IsLost()) return;
  if (minimised) SDL_RestoreWindow(sdl_->window.get());
  SDL_RaiseWindow(sdl_->window.get());
}

void Window::DropTexture() {
  sdl_->texture.reset();
  sdl_->wholePictureDue = true;
}

}  // namespace recollect
