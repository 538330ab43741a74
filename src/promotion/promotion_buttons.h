// Picture buttons that open a link. A remote picture and its link replace the defaults together,
// once the picture has loaded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/image.h"

namespace recollect {

class CrossPromotionButton : public Component {
 public:
  Ref<Button> button;
  Ref<Image> image;
  Sprite default_sprite;
  std::string default_android_link;

  virtual void OpenLink();

 protected:
  struct Promotion {
    std::string link;
    std::string img_url;
  };

  virtual std::optional<Promotion> GetRemoteConfigInfo() = 0;

 private:
  void OnStart() override;
  void Init();
  void DownloadImageCached(const Promotion& promotion);

  std::string link;
};

/// Takes its link and its picture's link from two remote values.
class SingleCrossPromotionButton : public CrossPromotionButton {
 public:
  /// The two remote keys.
  struct CrossPromoData {
    std::string m_link;
    std::string m_image;
  };

  CrossPromoData m_crossPromo_Android;

 private:
  std::optional<Promotion> GetRemoteConfigInfo() override;
};

/// Draws one promotion, by weight, from a remote list.
class MultipleCrossPromotionButton : public CrossPromotionButton {
 public:
  struct CrossPromotionJson {
    std::string link;
    std::string img;
    int prob = 0;
    std::string nombre;  ///< The game's name, for the event.
  };

  std::string remoteConfig_key_android;

  /// `chance` is at least 0 and below 1. None when the list is empty or its weights are negative.
  static std::optional<CrossPromotionJson> Draw(std::vector<CrossPromotionJson> crossPromotions,
                                                float chance);

  void OpenLink() override;

 private:
  std::optional<Promotion> GetRemoteConfigInfo() override;

  std::optional<CrossPromotionJson> currentCrossPromotion;
};

}  // namespace recollect
