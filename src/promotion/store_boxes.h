// The store's boxes. Each is covered, and takes no tap, until its picture has come or failed.
#pragma once

#include <string>

#include "engine/button.h"
#include "engine/text.h"
#include "promotion/promoted_game_box.h"

namespace recollect {

class CrossPromoStoreBox : public PromotedGameBox {
 public:
  Ref<Button> m_button;
  Ref<Graphic> m_background;
  Ref<Text> m_gameNameText;
  Ref<Node> m_fadeImg;

  void Initialize(int index, Utilities::LanguageCode language);
  void Click();

 protected:
  virtual void LoadData() = 0;
  /// The share of the box's height, at its bottom, that a short title takes.
  virtual float NameShare() const = 0;
  void FadeIn();

 private:
  void ResizeGameNameBox(float faceHeight) const;

  std::string title_;
};

class CrossPromoStoreGameBox : public CrossPromoStoreBox {
  void LoadData() override;
  float NameShare() const override;
};

/// The wide box with a game's banner.
class CrossPromoStoreFeatured : public CrossPromoStoreBox {
 public:
  /// Until its download has failed.
  bool HasFeatured() const { return m_hasFeatured; }

 private:
  void LoadData() override;
  float NameShare() const override { return 0.2f; }

  bool m_hasFeatured = true;
};

}  // namespace recollect
