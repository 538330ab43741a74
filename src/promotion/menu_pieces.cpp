/*
 * Assembles the promotion's part of the menu from buttons, pictures and components: the store
 * entry among the games, and below a heading the bar and two picture buttons. The components do
 * the work later; here they are given their nodes, sizes, fallbacks and config keys.
 */
#include "promotion/menu_pieces.h"

#include "foundation/settings.h"
#include "promotion/bar.h"
#include "promotion/effects.h"
#include "promotion/promotion_buttons.h"
#include "promotion/store_button.h"
#include "theme/pieces.h"

namespace recollect {
namespace {

constexpr Color kSky = Rgb(0x9AD5FA);
constexpr float kPictureInset = 6;
constexpr float kEntryLabelHeight = 42;
constexpr float kHeadingHeight = 36;
constexpr float kBarThickness = 72;
constexpr float kBarSpaceRatio = 0.04f;

void AddBar(Node& column) {
  // The card is higher than the bar by the lip, which stays free because the bar is docked to the
  // top.
  Node& card = AddCard(column, "BarCard").SetHeight(kBarThickness + kLip);
  CrossPromoBar& bar = AddCrossPromoBar(card);
  bar.node().DockTop(kBarThickness, Insets::Sides(kPictureInset));
  bar.m_gameBoxSpaceRatio = kBarSpaceRatio;
}

// Kind must have the members button, image, default_sprite and default_android_link. The caller
// sets the remote config keys on the component that is returned.
template <class Kind>
Kind& AddPictureButton(Node& row, std::string name) {
  PushButton& button = AddSlabButton(row.AddChild(std::move(name)), "OpenLink", palette::kWhite);
  auto& promotion = button.node().Add<Kind>();
  promotion.button = button.WithClick();
  promotion.image = AddImage(button.face(), "Picture", {});
  promotion.image->node().Fill(Insets::All(kPictureInset));
  promotion.default_sprite = Utilities::GetDefaultFeatured();
  promotion.default_android_link = SettingText("links.moreGames");
  return promotion;
}

void AddPictureButtons(Node& column) {
  // The row is as high as two banners side by side need.
  Node& holder = column.AddChild("PictureButtons");
  holder.Add<CustomLayout>([&holder](Vec2 size) {
    // For a width of 312 plus the gap, each button is 156 wide and its picture 144. The row's
    // height is then 144 times the aspect ratio, plus 12 for the insets and the lip.
    const float picture = (size.x - kGap) / 2 - 2 * kPictureInset;
    holder.SetHeight(picture * Utilities::_featuredImageAspectRatio + 2 * kPictureInset + kLip);
  });
  Node& row = AddRow(holder, "Row", 0).Fill();
  AddPictureButton<SingleCrossPromotionButton>(row, "SinglePromotion").m_crossPromo_Android = {
      .m_link = "CrossPromoLink", .m_image = "CrossPromoImage"};
  AddPictureButton<MultipleCrossPromotionButton>(row, "MultiplePromotion")
      .remoteConfig_key_android = "CrossPromoList";
}

}  // namespace

Node& AddStoreEntry(Node& gamesGrid) {
  PushButton& button = AddSlabButton(gamesGrid, "StoreEntry", palette::kWhite);
  auto& entry = button.node().Add<CrossPromoStoreButton>();
  button.WithClick().OnTap(entry, [&entry] { entry.ClickOfferwallButton(); });

  Node& sky = AddShape(button.face(), "Sky", kSky, kCorner - 5).node();
  // The clouds reach past the sky's left edge as they drift, so the sky has to clip them. Its
  // lower inset equals the label's height, which keeps the two apart.
  sky.Fill({kPictureInset, kPictureInset, kPictureInset, kEntryLabelHeight}).SetClips(true);
  entry.m_cloudsIMG = AddImage(sky, "Clouds", Sprite("promotion/clouds"), ImageFit::Stretch);
  // At size 1 a tile is as large as the sky, so one picture fills it while the next follows.
  entry.m_cloudsIMG->node().Add<ButtonCloudsEffect>().m_size = 1;
  entry.m_logoGO = AddImage(sky, "Logo", Sprite("promotion/balloon")).node().Fill(Insets::All(3));
  entry.m_loadingGO = AddSpinner(sky, palette::kMain).node();

  entry.m_moreGamesText = AddText(button.face(), "Label", type::kBody);
  entry.m_moreGamesText->node().DockBottom(kEntryLabelHeight, Insets::Sides(4));
  return button.node();
}

void AddPromotions(Node& column) {
  AddLabel(column, "PromotionHeading", "promotion_title", type::kHeading.Aligned(anchor::kBottom))
      .node()
      .SetHeight(kHeadingHeight);
  AddBar(column);
  AddPictureButtons(column);
}

}  // namespace recollect
