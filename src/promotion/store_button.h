// The "More Games" entry, which opens the store once the promoted games are there.
#pragma once

#include "engine/image.h"
#include "engine/text.h"

namespace recollect {

class CrossPromoStoreButton : public Component {
 public:
  Ref<Node> m_logoGO;
  Ref<Node> m_loadingGO;
  Ref<Image> m_cloudsIMG;
  Ref<Text> m_moreGamesText;

  void ClickOfferwallButton() const;

 private:
  void OnStart() override;
  /// Also notes the scene as the one that the store returns to.
  void OnEnable() override;
  void OnDisable() override;

  void SetButton(bool enabled);
  void SetMoreGamesText();

  bool m_clickable = false;
};

}  // namespace recollect
