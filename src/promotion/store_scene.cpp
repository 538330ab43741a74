/*
 * Builds the store's node tree and connects it to the component that runs it. The canvas is 1080
 * units wide, and themed parts inside it are scaled to measure in the usual canvas units.
 * `BuildCrossPromoStoreScene` adds the body, then the header, and both fill in references that
 * `CrossPromoStoreManager` works with. The two box builders are handed over as templates, for the
 * manager to instantiate when it creates the grid.
 */
#include "promotion/store_scene.h"

#include "engine/runtime.h"
#include "foundation/safe_area_resizer.h"
#include "promotion/effects.h"
#include "promotion/store_boxes.h"
#include "promotion/store_manager.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr float kStoreWidth = 1080;
constexpr float kPictureInset = 5;
// Smaller than the outer corner by the inset, so that the two curves run parallel.
constexpr float kPictureCorner = kCorner - kPictureInset;
constexpr float kTitleInset = 3;
constexpr float kLogoSize = 42;
constexpr float kBadgeSize = 30;
constexpr float kBadgePulse = 0.14f;
constexpr float kFooterCorner = 22;
constexpr float kMoreGamesWidth = 240;

/// Covers its parent while measuring in the usual canvas units inside, so that the theme's type,
/// corners and buttons are as large in the store as everywhere else.
class InCanvasUnits : public Layout {
  // With a tree top 360 wide the scale is 1080 / 360 = 3. A parent of 1080 by 300 then has room
  // for 360 by 100, and scaling that by 3 covers the parent exactly.
  static float Scale() { return kStoreWidth / TreeTop().Size().x; }
  Vec2 Room() const override { return node().parent()->Size() / Scale(); }
  void Arrange() override { node().Centre(Room()).SetScale(Scale()); }
};

Node& AddThemed(Node& parent) { return parent.AddChild("Themed").Add<InCanvasUnits>().node(); }

// Builds what both kinds of box share. Title and ground are siblings in the button's face, because
// `ResizeGameNameBox` divides that face between them by anchors.
template <class Kind>
Kind& AddBox(Node& parent, std::string name, const TextStyle& title) {
  Node& node = parent.AddChild(std::move(name));
  auto& box = node.Add<Kind>();
  PushButton& button = AddSlabButton(AddThemed(node), "Click", palette::kWhite);
  box.m_button = button.WithClick().OnTap(box, &Kind::Click);

  Node& face = button.face();
  box.m_background = AddShape(face, "Ground", palette::kWhite, kPictureCorner);
  Node& ground = box.m_background->node().Fill({kPictureInset, kPictureInset, kPictureInset, 0});
  box.m_gameIcon = AddImage(ground, "Picture", {});
  box.m_gameIcon->node().Fill(Insets::All(kPictureInset));

  box.m_gameNameText = AddText(face, "Title", title);
  box.m_gameNameText->node().Fill({kTitleInset, kTitleInset, 2, 3});

  // Added last, so that it covers the picture and the title until `FadeIn` takes it away.
  box.m_fadeImg = AddShape(face, "Cover", palette::kWhite, kCorner).node();
  AddSpinner(*box.m_fadeImg, palette::kMain);
  return box;
}

Node& AddGameBox(Node& row) {
  return AddBox<CrossPromoStoreGameBox>(row, "KVX_CrossPromoStoreGameBox", type::kBody).node();
}

Node& AddFeaturedBox(Node& grid) {
  auto& box = AddBox<CrossPromoStoreFeatured>(grid, "KVX_CrossPromoStoreFeatured", type::kHeading);
  box.m_gameIcon->node().Fill();
  // Hung on the ground and not on the face, so that it stays at the picture's corner when a long
  // title pushes the ground's lower edge up.
  Node& badge = AddShape(box.m_background->node(), "Badge", palette::kAction, kRound).node();
  badge.Place(anchor::kBottomRight, {-8, 8}, Vec2(kBadgeSize)).Add<LocalZoomEffectUI>(kBadgePulse);
  AddIcon(badge, "play", palette::kInk, kBadgeSize * 0.6f);
  return box.node();
}

void AddBody(Node& safeArea, CrossPromoStoreManager& store) {
  store.m_bodyRT = safeArea.AddChild("Body");
  const ScrollView& scroll = AddScrollColumn(*store.m_bodyRT, "ScrollArea", {});
  store.m_scrollAreaRT = scroll.node();
  store.m_gridGO = scroll.content();

  // A layer apart from the scroll area, so that spinner and footer stay put while the boxes
  // scroll.
  Node& front = AddThemed(*store.m_bodyRT);
  store.m_loadingGO = AddSpinner(front, palette::kMain).node();
  Node& footer = front.AddChild("Footer").DockBottom(kButtonHeight + 2 * kGap + kLip);
  // Taps beside the button end here instead of reaching boxes that have scrolled under the bar.
  footer.Add<PointerTarget>(Catch::WhileDrawn);
  // Its lower corners lie beyond the screen.
  AddShape(footer, "Bar", palette::kMainSoft, kFooterCorner)
      .node()
      .Fill({.bottom = -kFooterCorner});
  PushButton& more = AddSlabButton(footer, "ClickMoreGames", palette::kAction);
  more.node().Centre({kMoreGamesWidth, kButtonHeight});
  more.WithClick().OnTap(store, &CrossPromoStoreManager::ClickMoreGames);
  store.m_moreGamesText = AddText(more.face(), "Label", type::kHeading);
}

void AddStoreHeader(Node& safeArea, CrossPromoStoreManager& store) {
  store.m_headerRT = safeArea.AddChild("Top");
  Node& header = AddHeader(AddThemed(*store.m_headerRT), "promotion_title").Fill();
  store.m_quillaryLogoRT = TitleOf(header).node();
  store.m_homeButtonRT = AddIconButton(header, "ClickBackButton", "back", Side::Left)
                             .WithClick()
                             .OnTap(store, &CrossPromoStoreManager::ClickBackButton)
                             .node();
  AddImage(header, "Logo", Sprite("brand/logo"))
      .node()
      .Place(anchor::kRight, {-11, 0}, Vec2(kLogoSize));
}

}  // namespace

void BuildCrossPromoStoreScene(Node& root) {
  AddBackground(root);
  Node& canvas = root.AddChild("Canvas");
  canvas.Add<ReferenceWidth>(kStoreWidth).Refresh();

  // Its `OnStart` uses the references filled in below, so they must all be set before it runs.
  auto& store = root.Add<CrossPromoStoreManager>();
  store.featuredTemplate = AddFeaturedBox;
  store.gameBoxTemplate = AddGameBox;
  store.m_SafeAreaRT = canvas.AddChild("SafeArea").Add<SafeAreaResizer>().node();
  AddBody(*store.m_SafeAreaRT, store);
  AddStoreHeader(*store.m_SafeAreaRT, store);
}

}  // namespace recollect
