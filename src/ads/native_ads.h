// The records and view pieces of native ads, which are laid out by the app itself. No adapter of
// this program delivers one, so nothing here draws.
#pragma once

#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/text.h"

namespace recollect {

struct NativeAdResources {
  std::string advertiserText;
  std::string bodyText;
  std::string callToActionText;
  std::string headlineText;
  std::string priceText;
  std::string storeText;
  Sprite adChoiceLogoTexture;
  double starRating = 0;
  Sprite iconTexture;
  std::vector<Sprite> imageTextureList;

  /// Called when the service drops the ad. A sprite is only a name, so there is nothing to free.
  void Destroy() {}
};

/// The nodes to register as an ad's clickable parts; any may be empty.
class NativeAdDisplayObjects {
 public:
  Ref<Node> advertiserText;
  Ref<Node> bodyText;
  Ref<Node> callToActionText;
  Ref<Node> headlineText;
  Ref<Node> priceText;
  Ref<Node> storeText;
  Ref<Node> adChoiceLogo;
  Ref<Node> icon;
  std::vector<Ref<Node>> images;

  /// Logs an error for a node that cannot be pressed.
  static void ValidateObject(const Ref<Node>& object);
  void RegitryValidator() const;
};

class NativeAdDisplay : public Component {
 public:
  template <class Widget>
  struct NativeItem {
    Ref<Widget> display;
    Ref<Node> registrable;
    bool active = false;
  };

  Ref<Node> nativeAd;
  NativeItem<Text> headline, advertiser, body, store, price, stars, callToAction;
  NativeItem<Image> icon, adChoice;
  std::vector<NativeItem<Image>> images;
  Ref<Node> starImagesHolder;
  std::vector<Ref<Image>> starImages;
  bool starImagesActive = false;
  bool isCollisionEnabled = true;

  Signal<> OnNativeAdInitialized;
};

/// Logs each press on its node, to check a layout.
class NativeAdColliderCheck : public Component {
  void OnCreate() override;
};

/// Moves a native ad to its place in a menu once it is ready.
class NativeAdRemoteMenuOrder : public Component {
 public:
  Ref<NativeAdDisplay> nativeAdDisplay;
  Ref<Node> nativeAdMenuElement;
  /// Counts when the remote place is negative; if this is too, the element stays where it is.
  int menuOrder = -1;

  void SetMenuOrder();

 private:
  void OnCreate() override;
};

}  // namespace recollect
