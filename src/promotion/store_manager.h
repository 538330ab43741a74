// Lays the store out, fills it with the promoted games and leads back out of it. Lengths are in the
// store's own units, of which the screen is 1080 wide.
#pragma once

#include "engine/node.h"
#include "engine/text.h"
#include "promotion/utilities.h"

namespace recollect {

class CrossPromoStoreManager : public Component {
 public:
  /// Of the screen's height.
  float m_headerSize = 0.1f;
  /// Of the screen's width.
  float m_gridMargin = 0.025f;

  Ref<Node> m_SafeAreaRT;
  Ref<Node> m_headerRT;
  Ref<Node> m_homeButtonRT;
  Ref<Node> m_quillaryLogoRT;
  Ref<Node> m_bodyRT;
  Ref<Node> m_scrollAreaRT;
  /// The scroll view's content, with a `ListLayout`.
  Ref<Node> m_gridGO;
  Ref<Node> m_loadingGO;
  Ref<Text> m_moreGamesText;
  Template featuredTemplate;
  Template gameBoxTemplate;

  void ClickBackButton();
  void ClickMoreGames();

 private:
  void OnStart() override;

  void SetCanvasAndGridSizes();
  void SetCanvas() const;
  void SetGridSizes();
  Routine UpdateCanvasAndGridSizes(float duringSeconds);
  void CreateGrid();
  Node& AddGridRow() const;

  Utilities::LanguageCode m_language = Utilities::LanguageCode::EN;
  Vec2 m_cellSize{0, 0};
  Vec2 m_featuredSize{0, 0};
  float m_gameBoxSpacing = 0;
};

}  // namespace recollect
