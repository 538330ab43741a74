/*
 * Loads a game's icon links into one image and tells the derived box how that went. The first
 * frame decides whether the game counts as having an icon, and the cycle then reuses the same
 * loading step. `Index` must be set before either starts, since the links are looked up through
 * it.
 */
#include "promotion/promoted_game_box.h"

#include "engine/log.h"
#include "promotion/image_request.h"

namespace recollect {
namespace {

constexpr float kFrameSeconds = 0.5f;

}  // namespace

void PromotedGameBox::LoadIcon(std::function<void()> loaded) {
  LoadFrame(
      0, [this] { m_hasIcon = false; }, std::move(loaded));
}

void PromotedGameBox::StartIconCycle() {
  const std::size_t frames = Game().m_iconSpritesURLs.size();
  if (frames > 1) StartRoutine(CR_IconAnimation(frames));
}

Routine PromotedGameBox::CR_IconAnimation(std::size_t frameAmount) {
  for (std::size_t frame = 0;; frame = (frame + 1) % frameAmount) {
    co_await RealSeconds(kFrameSeconds);
    // Without callbacks, so a later frame that fails is logged but leaves `HasIcon()` as it was.
    LoadFrame(frame, {}, {});
  }
}

void PromotedGameBox::LoadFrame(std::size_t frame, std::function<void()> failed,
                                std::function<void()> loaded) {
  const std::vector<std::string>& links = Game().m_iconSpritesURLs;
  const std::string link = links.empty() ? "" : links[frame];
  const auto warn = [link, failed = std::move(failed)] {
    LogWarning("[KVX-CrossPromo] Game icon not retrieved: {} - FAIL", link);
    if (failed) failed();
  };
  LoadImage(*this, *m_gameIcon,
            {.link = link,
             .placeholder = Utilities::GetDefaultIcon(),
             .onError = warn,
             .onLoaded = std::move(loaded)});
}

}  // namespace recollect
