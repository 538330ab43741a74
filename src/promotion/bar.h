// A strip with the icons of as many promoted games as fit, one of which dances.
#pragma once

#include <optional>
#include <vector>

#include "promotion/promoted_game_box.h"

namespace recollect {

class CrossPromoBarGameBox : public PromotedGameBox {
 public:
  void Initialize(int index, Utilities::BannerGameClickAction redirectTo);
  void Show();
  void DrowAttention();
  void Click();

 private:
  Utilities::BannerGameClickAction m_redirectTo = Utilities::BannerGameClickAction::STORE;
};

class CrossPromoBar : public Component {
 public:
  Utilities::BannerGameClickAction m_redirectTo = Utilities::BannerGameClickAction::STORE;
  Utilities::Orientation m_orientation = Utilities::Orientation::HORIZONTAL;
  /// A box's side over the strip's thickness.
  float m_gameBoxSizeRatio = 0.75f;
  /// The gap between boxes over the strip's length.
  float m_gameBoxSpaceRatio = 0.01f;
  /// Carries a `GridLayout`.
  Ref<Node> m_gridGO;
  Ref<Node> m_loadingGO;

 private:
  void OnEnable() override;
  void OnDisable() override;
  /// Follows the strip when the window is resized.
  void OnUpdate() override;
  /// A new size comes from a layout, in a frame that is followed by another.
  double SecondsUntilNextStep() const override { return kNothingDue; }

  Routine Initialize();
  void SetBar() const;
  void SetLoadingSpriteSize() const;
  void SetGridSizes();
  void InitAssetHandler();
  Routine CR_ShowItems();
  void DrawAttention() const;
  bool IsHorizontal() const { return m_orientation == Utilities::Orientation::HORIZONTAL; }

  /// The size of the strip that the boxes were counted for; none until it is laid out.
  std::optional<Vec2> measuredSize_;
  int m_maxGameBoxAmount = 0;
  std::vector<Ref<CrossPromoBarGameBox>> m_gameBoxList;
};

/// A bar that fills its parent until it is given a thickness.
CrossPromoBar& AddCrossPromoBar(Node& parent);

}  // namespace recollect
