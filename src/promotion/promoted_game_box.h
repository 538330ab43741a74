// What the bar's and the store's boxes share: a game, and its icon.
#pragma once

#include <functional>
#include <string>

#include "engine/image.h"
#include "promotion/info_loader.h"

namespace recollect {

class PromotedGameBox : public Component {
 public:
  Ref<Image> m_gameIcon;

  /// In the loader's ordered list.
  int Index = 0;
  /// Until its download has failed.
  bool HasIcon() const { return m_hasIcon; }

 protected:
  static constexpr float kFadeInSeconds = 0.5f;

  const CrossPromoGameInfo& Game() const {
    return CrossPromoInfoLoader::Instance->Games().at(Index);
  }
  /// `loaded` also follows a failure, once the default icon is shown.
  void LoadIcon(std::function<void()> loaded = {});
  /// Shows the icons in turn, if the game has several.
  void StartIconCycle();

 private:
  Routine CR_IconAnimation(std::size_t frameAmount);
  void LoadFrame(std::size_t frame, std::function<void()> failed, std::function<void()> loaded);

  bool m_hasIcon = true;
};

}  // namespace recollect
