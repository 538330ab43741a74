/*
 * Fills a store box with a game's title, colour and picture, and opens the game's link on a tap.
 * `Initialize` starts the download through the subclass's `LoadData`, whose callback fades the
 * cover away and only then lets the button take taps. Title and picture share the height, and a
 * layout callback works out the split from the face's size.
 */
#include "promotion/store_boxes.h"

#include <algorithm>

#include "engine/layout.h"
#include "engine/log.h"
#include "promotion/image_request.h"
#include "promotion/links.h"
#include "promotion/title_fit.h"

namespace recollect {
namespace {

/// A long title takes room from the picture, up to this share of the box.
constexpr float kLargestNameShare = 0.6f;
/// Above and below a title together.
constexpr float kNamePadding = 6;

}  // namespace

void CrossPromoStoreBox::Initialize(int index, Utilities::LanguageCode language) {
  // Set first, since `Game()` reads it here and in `LoadData`.
  Index = index;
  m_button->SetInteractable(false);
  title_ = CrossPromoInfoLoader::Instance->GetGameName(index, language);
  m_background->SetColor(Game().m_color);
  LoadData();
  m_gameNameText->node().parent()->Add<CustomLayout>(
      [this](Vec2 face) { ResizeGameNameBox(face.y); });
}

// On a face 200 high a title may take 200 * 0.6 - 6 = 114. Lines of 54 give a share of 60 / 200 =
// 0.3, which wins over a `NameShare()` of 0.23.
void CrossPromoStoreBox::ResizeGameNameBox(float faceHeight) const {
  if (faceHeight <= 0) return;
  const float lines =
      FitTitle(*m_gameNameText, title_, faceHeight * kLargestNameShare - kNamePadding);
  const float share = std::max(NameShare(), (lines + kNamePadding) / faceHeight);
  m_gameNameText->node().SetAnchors({0, 0}, {1, share});
  m_background->node().SetAnchors({0, share}, {1, 1});
}

void CrossPromoStoreBox::FadeIn() {
  StartTween().Fade(*m_fadeImg, 0, kFadeInSeconds).Call([this] {
    m_fadeImg->Hide();
    m_button->SetInteractable(true);
  });
}

void CrossPromoStoreBox::Click() {
  const CrossPromoInfoLoader& loader = *CrossPromoInfoLoader::Instance;
  const auto& [barLink, storeLink] = Game().m_links;
  const bool fromBar = loader.StoreThrough() == Utilities::StoreThrough::BannerGame;
  Utilities::OpenURL(
      Utilities::AddParamsToURL(fromBar ? barLink : storeLink, {{"pscn", loader.StoreOrigin()}}));
}

void CrossPromoStoreGameBox::LoadData() {
  LoadIcon([this] {
    StartIconCycle();
    FadeIn();
  });
}

// Leaves a square above the title: a box 100 wide and 130 high gives 1 - 100 / 130, about 0.23.
float CrossPromoStoreGameBox::NameShare() const { return 1 - node().Size().x / node().Size().y; }

void CrossPromoStoreFeatured::LoadData() {
  const std::string link = Game().m_featuredSpriteURL;
  const auto warn = [this, link] {
    LogWarning("[KVX-CrossPromo] Game featured not retrieved: {} - FAIL", link);
    m_hasFeatured = false;
  };
  LoadImage(*this, *m_gameIcon,
            {.link = link,
             .placeholder = Utilities::GetDefaultFeatured(),
             .onError = warn,
             .onLoaded = [this] { FadeIn(); }});
}

}  // namespace recollect
