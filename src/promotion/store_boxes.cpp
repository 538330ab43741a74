#include "promotion/store_boxes.h"

#include "engine/log.h"
#include "promotion/image_request.h"
#include "promotion/links.h"

namespace recollect {
namespace {

/// More bytes of a title than any box has room for.
constexpr std::size_t kLongestTitle = 120;

/// Shortens a text that does not fit even in its smallest type.
void Elide(Text& label) {
  const std::string whole = label.text();
  const auto isInsideLetter = [&](std::size_t at) { return (whole[at] & 0xC0) == 0x80; };
  for (std::size_t end = std::min(whole.size(), kLongestTitle); end > 0 && label.Overflows();) {
    if (!isInsideLetter(--end)) label.Set(whole.substr(0, end) + "…");
  }
}

}  // namespace

void CrossPromoStoreBox::Initialize(int index, Utilities::LanguageCode language) {
  Index = index;
  m_button->SetInteractable(false);
  m_gameNameText->Set(CrossPromoInfoLoader::Instance->GetGameName(index, language));
  m_background->SetColor(Game().m_color);
  LoadData();
  StartRoutine(ResizeGameNameBox());
}

Routine CrossPromoStoreBox::ResizeGameNameBox() {
  co_await EndOfFrame();
  m_gameNameText->node().SetAnchors({0, 0}, {1, NameShare()});
  m_background->node().SetAnchors({0, NameShare()}, {1, 1});
  Elide(*m_gameNameText);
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
