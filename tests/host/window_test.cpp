// The window on SDL's driver that needs no display.

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/engine.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/presentation.h"
#include "host/desktop/window_events.h"
#include "host/files/temporary_folder.h"
#include "support/harness.h"

namespace recollect {
namespace {

using testing::ElementsAre;
using enum HostEvent::Kind;

// Feeds a window through SDL's own event queue and looks at the host events that come out.
class WindowTest : public EngineTest {
 protected:
  WindowTest() {
    // SDL picks its video driver when video starts, so the hint must be set before the window is
    // made.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    window.emplace(host().assets(), host().display().size);
    // Takes away whatever making the window left in the queue, so that a test sees only its own
    // events.
    TakeWindowEvents(*window);
  }

  // Keeps the whole events in `events` until the next call, for tests that look beyond the kinds.
  // With nothing to send, it only takes what SDL has queued by itself.
  std::vector<HostEvent::Kind> KindsFor(std::vector<SDL_Event> sent) {
    for (SDL_Event& event : sent) SDL_PushEvent(&event);
    events = TakeWindowEvents(*window);
    std::vector<HostEvent::Kind> kinds;
    for (const HostEvent& event : events) kinds.push_back(event.kind);
    return kinds;
  }

  // Optional so that it can be made in the constructor's body, after the hint is set.
  std::optional<Window> window;
  std::vector<HostEvent> events;
};

SDL_Event WindowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

// Device 0 stands for an ordinary mouse here; SDL_TOUCH_MOUSEID marks the mouse events that SDL
// makes up from touches.
SDL_Event Release(Uint8 button, Uint32 device = 0) {
  return {.button = {.type = SDL_MOUSEBUTTONUP, .which = device, .button = button, .x = 3, .y = 4}};
}

SDL_Event Escape(Uint8 repeat) {
  return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}};
}

TEST_F(WindowTest, TranslatesThePointerAndTheBackKey) {
  EXPECT_THAT(KindsFor({Release(SDL_BUTTON_LEFT), Release(SDL_BUTTON_RIGHT)}),
              ElementsAre(PointerUp));
  EXPECT_EQ(events.at(0).pixel, Vec2(3, 4));
  // A lifted finger leaves no pointer hovering over the window, so its release is followed by the
  // pointer's going.
  EXPECT_THAT(KindsFor({Release(SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
              ElementsAre(PointerUp, PointerGone));
  // The second press is the repeat of a key held down, and must not go back twice.
  EXPECT_THAT(KindsFor({Escape(0), Escape(1)}), ElementsAre(HostEvent::Kind::Back));
  // The sign is turned round: SDL's -2, a scroll towards the player, becomes 2 notches.
  EXPECT_THAT(KindsFor({{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}}}), ElementsAre(Wheel));
  EXPECT_EQ(events.at(0).notches, 2);
}

TEST_F(WindowTest, MinimisingIsOnePauseInWhichNothingIsDrawn) {
  const SDL_Event minimised = WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_THAT(KindsFor({minimised, minimised}), ElementsAre(HostEvent::Kind::Pause));
  EXPECT_FALSE(window->WantsFrames());
  // Each of the two events asks for a new drawing, but the pause ends only once, and before
  // either.
  EXPECT_THAT(KindsFor({WindowEvent(SDL_WINDOWEVENT_SHOWN), WindowEvent(SDL_WINDOWEVENT_RESTORED)}),
              ElementsAre(HostEvent::Kind::Resume, Exposed, Exposed));
  EXPECT_TRUE(window->WantsFrames());
}

/// A blue screen with a white box at `corner`.
DrawList BoxAt(Vec2 corner, Vec2 screen) {
  const Vec2 size{40, 30};
  return {Rgb(0x2040C0),
          {{Transform{.origin = corner}, size, {}, Rect::Between({0, 0}, screen), DrawShape{}}}};
}

/// Row by row, since the window's rows may be longer than the picture's.
bool ShowsThePicture(SDL_Surface& surface, const Bitmap& picture) {
  // Comes before the pixels are touched: the loop below reads the surface as rows of Pixel, and
  // would run past the end of a smaller one.
  if (surface.w != picture.width || surface.h != picture.height ||
      surface.format->format != SDL_PIXELFORMAT_RGB888) {
    return false;
  }
  for (int y = 0; y < picture.height; ++y) {
    // The pitch is in bytes, so the step is taken on a byte pointer before the cast. A row 300
    // pixels wide takes 1200 bytes, and more if it is padded.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    if (!std::equal(picture.Row(y), picture.Row(y) + picture.width,
                    reinterpret_cast<const Pixel*>(row))) {
      return false;
    }
  }
  return true;
}

TEST_F(WindowTest, WithoutAGraphicsCardTheWindowShowsThePixelsItself) {
  // The driver that needs no display has no card, and so each test has its one window.
  SDL_Window* shown = SDL_GetWindowFromID(1);
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(SDL_GetWindowSurface(shown), nullptr);
  const Vec2 size = window->PixelSize();
  const auto showsThePicture = [&] {
    // The surface is asked for on every call, since SDL drops the old one when the window changes
    // size.
    return ShowsThePicture(*SDL_GetWindowSurface(shown), window->renderer().picture());
  };

  window->Draw(BoxAt({10, 20}, size));
  EXPECT_TRUE(showsThePicture());
  // Only what changed is painted, and copied.
  window->Draw(BoxAt({size.x - 60, size.y - 50}, size));
  // The whole surface is compared, so the first box, if left on it after the picture lost it,
  // fails here too.
  EXPECT_TRUE(showsThePicture());

  // What the window system lost is shown again whole, though nothing changed.
  SDL_Surface* surface = SDL_GetWindowSurface(shown);
  // Blanks the surface to play the loss. The drawing below repeats the last one, so painting
  // changes alone would leave it black.
  SDL_FillRect(surface, nullptr, 0);
  KindsFor({WindowEvent(SDL_WINDOWEVENT_EXPOSED)});
  window->Draw(BoxAt({size.x - 60, size.y - 50}, size));
  EXPECT_TRUE(showsThePicture());

  SDL_SetWindowSize(shown, 300, 500);
  // Sends nothing, but lets the window take the events of its resizing before its size is read.
  KindsFor({});
  ASSERT_EQ(window->PixelSize(), Vec2(300, 500));
  window->Draw(BoxAt({250, 460}, window->PixelSize()));
  EXPECT_TRUE(showsThePicture());
}

/// Work that another thread posts in a frame after the frame ran its posted work, and before it
/// took its events, as a finished download may.
class LatePostingHost : public DesktopHost {
 public:
  using DesktopHost::DesktopHost;

  std::vector<HostEvent> TakeEvents() override {
    // The exchange empties `late`, so the work is posted in one frame only. The join makes sure
    // that it is posted before the events are taken.
    if (late) std::jthread([this, work = std::exchange(late, {})] { Post(work); }).join();
    return DesktopHost::TakeEvents();
  }

  std::function<void()> late;
};

/// On a still screen: hands the host its late work, then waits for long enough to be noticed.
class StillScreen : public Component {
 public:
  static constexpr float kWaitSeconds = 2;

  void OnStart() override { StartRoutine(PostLateThenWait(*this)); }

  // Both frame numbers stay 0 until their moment comes, which the test uses to tell that the work
  // ran at all.
  std::uint64_t postedWorkFrame = 0;
  std::uint64_t waitEndFrame = 0;

 private:
  static Routine PostLateThenWait(StillScreen& self) {
    co_await NextFrame();
    Engine& engine = Engine::Current();
    // The cast is unchecked, so this component may only be used under a LatePostingHost.
    static_cast<LatePostingHost&>(engine.host()).late = [&self, &engine] {
      self.postedWorkFrame = engine.frame();
    };
    // Nothing else is due meanwhile. A loop that slept through the post would run the work only
    // when this wait ends.
    co_await RealSeconds(kWaitSeconds);
    self.waitEndFrame = engine.frame();
    engine.Quit();
  }
};

TEST(FrameLoopTest, WorkPostedAsAFrameTakesItsEventsWaitsForNothingElse) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const CapturedLog log;
  const TemporaryFolder scratch;
  DataFolder folder(scratch.path() + "/data");
  ASSERT_TRUE(folder.TryToOwn());
  LatePostingHost host({.size = Vec2{90, 160}}, folder);
  StillScreen* screen = nullptr;
  {
    Engine engine(host);
    engine.scenes().Add("Still", [&](Node& root) { screen = &root.Add<StillScreen>(); });
    host.Run(engine);
    // Checked inside the block, as the screen belongs to a scene of this engine.
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->postedWorkFrame, 0u);
    // Strictly less: work that ran only in the frame that ended the wait would have been held up
    // by it.
    EXPECT_LT(screen->postedWorkFrame, screen->waitEndFrame);
  }
}

// A named driver decides first, then the acceleration setting, and the card only when neither is
// given. So acceleration "1" without a card still gives Card, and "0" with one gives Software.
TEST(PresentationTest, ThePlayersSettingWinsOverTheCard) {
  using enum Presentation;
  const struct {
    GraphicsAtHand graphics;
    Presentation expected;
  } cases[] = {
      {{.hasCard = true}, Card},
      {{.hasCard = false}, Software},
      {{.renderDriver = "software", .hasCard = true}, Software},
      {{.renderDriver = "Software", .hasCard = true}, Software},
      {{.renderDriver = "opengl", .hasCard = false}, Card},
      {{.framebufferAcceleration = "0", .hasCard = true}, Software},
      {{.framebufferAcceleration = "false", .hasCard = true}, Software},
      {{.framebufferAcceleration = "1", .hasCard = false}, Card},
      {{.framebufferAcceleration = "opengl", .hasCard = false}, Card},
      // A renderer named outright decides how the window's surface is filled too.
      {{.renderDriver = "software", .framebufferAcceleration = "1"}, Software},
      {{.renderDriver = "opengl", .framebufferAcceleration = "0"}, Card},
  };
  for (const auto& [graphics, expected] : cases) {
    EXPECT_EQ(ChoosePresentation(graphics), expected)
        << graphics.renderDriver << "," << graphics.framebufferAcceleration << ","
        << graphics.hasCard;
  }
}

TEST(PresentationTest, OnlyARenderNodeIsACardToDrawOn) {
  const std::filesystem::path folder = testing::TempDir() + "/dri";
  // A run that was broken off may have left the folder behind, and the first check needs it
  // missing.
  std::filesystem::remove_all(folder);
  EXPECT_FALSE(CanOpenRenderNode(folder));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "card0").put('x');
  // On Linux a card's display node is named like this one; it can be opened here, yet must not
  // count.
  EXPECT_FALSE(CanOpenRenderNode(folder));
  std::ofstream(folder / "renderD128").put('x');
  // Plain files serve as nodes here, and card0 is still beside the render node, which must be
  // found all the same.
  EXPECT_TRUE(CanOpenRenderNode(folder));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace recollect
