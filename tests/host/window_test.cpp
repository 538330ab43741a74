// The window on SDL's driver that needs no display.

#include <SDL.h>

#include "host/desktop/window_events.h"
#include "support/harness.h"

namespace recollect {
namespace {

using testing::ElementsAre;
using enum HostEvent::Kind;

class WindowTest : public EngineTest {
 protected:
  WindowTest() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    window.emplace(host().assets(), host().display().size);
    TakeWindowEvents(*window);
  }

  std::vector<HostEvent::Kind> KindsFor(std::vector<SDL_Event> sent) {
    for (SDL_Event& event : sent) SDL_PushEvent(&event);
    events = TakeWindowEvents(*window);
    std::vector<HostEvent::Kind> kinds;
    for (const HostEvent& event : events) kinds.push_back(event.kind);
    return kinds;
  }

  std::optional<Window> window;
  std::vector<HostEvent> events;
};

SDL_Event WindowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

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
  EXPECT_THAT(KindsFor({Release(SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
              ElementsAre(PointerUp, PointerGone));
  EXPECT_THAT(KindsFor({Escape(0), Escape(1)}), ElementsAre(HostEvent::Kind::Back));
  EXPECT_THAT(KindsFor({{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}}}), ElementsAre(Wheel));
  EXPECT_EQ(events.at(0).notches, 2);
}

TEST_F(WindowTest, MinimisingIsOnePauseInWhichNothingIsDrawn) {
  const SDL_Event minimised = WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_THAT(KindsFor({minimised, minimised}), ElementsAre(HostEvent::Kind::Pause));
  EXPECT_FALSE(window->WantsFrames());
  EXPECT_THAT(KindsFor({WindowEvent(SDL_WINDOWEVENT_SHOWN), WindowEvent(SDL_WINDOWEVENT_RESTORED)}),
              ElementsAre(HostEvent::Kind::Resume, Exposed, Exposed));
  EXPECT_TRUE(window->WantsFrames());
}

}  // namespace
}  // namespace recollect
