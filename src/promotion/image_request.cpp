/*
 * Turns a link into a sprite on an image, from the bundle or through the image client, and reports
 * the outcome through the request's callbacks.
 */
#include "promotion/image_request.h"

#include "engine/node.h"
#include "engine/runtime.h"
#include "platform/clients.h"
#include "platform/host.h"
#include "platform/image_client.h"
#include "promotion/links.h"

namespace recollect {
namespace {

constexpr std::string_view kBundledPrefix = "asset:";

void Show(Image& image, Sprite sprite, const ImageRequest& request) {
  if (!sprite.Exists()) {
    // A failure is reported even when a placeholder follows, so one request can call both onError
    // and onLoaded.
    if (request.onError) request.onError();
    if (!request.placeholder) return;
    sprite = request.placeholder;
  }
  image.SetSprite(std::move(sprite));
  if (request.fadeSeconds > 0)
    image.StartTween().Fade(image.node().SetOpacity(0), 1, request.fadeSeconds);
  if (request.onLoaded) request.onLoaded();
}

}  // namespace

void LoadImage(Component& owner, Image& image, ImageRequest request) {
  // Copied first, because the request is moved into the callback below while the link is still
  // needed to choose a source.
  const std::string link = request.link;
  const std::function<void(const std::string&)> done = owner.WhileAlive(
      [target = Ref<Image>(image), request = std::move(request)](const std::string& sprite) {
        if (target) Show(*target, Sprite(sprite), request);
      });

  if (link.starts_with(kBundledPrefix)) {
    // Posted rather than called, so that the caller's callbacks do not run inside LoadImage.
    // "asset:promotion/balloon" passes on "promotion/balloon".
    TheHost().Post([done, link] { done(link.substr(kBundledPrefix.size())); });
  } else if (Utilities::CheckValidURL(link)) {
    TheHost().clients().images->Load(link, done);
  } else {
    TheHost().Post([done] { done(""); });
  }
}

}  // namespace recollect
