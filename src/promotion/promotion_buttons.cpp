/*
 * Runs picture buttons that open a default link until remote config supplies another. `OnStart`
 * puts the defaults in, and `Init` follows once Firebase is initialized, asks the subclass for a
 * promotion and passes it on for download. The subclasses differ in that choice: one reads two
 * remote values, the other draws from a weighted JSON list and keeps the winner so that a tap can
 * report its name.
 */
#include "promotion/promotion_buttons.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "analytics/event_manager.h"
#include "analytics/firebase_manager.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/text_scan.h"
#include "foundation/record_reader.h"
#include "platform/host.h"
#include "promotion/image_request.h"
#include "promotion/links.h"

namespace recollect {
namespace {

constexpr float kFadeSeconds = 0.3f;

using CrossPromotionJson = MultipleCrossPromotionButton::CrossPromotionJson;

/// None when the text cannot be read.
std::vector<CrossPromotionJson> ReadPromotions(std::string_view json) {
  RecordReader reader(json, RecordReader::Names::AnyCase);
  std::vector<CrossPromotionJson> promotions;
  for (const Json& item : reader.List(reader.root())) {
    if (item.IsNull()) continue;
    promotions.push_back({.link = reader.Text(reader.Member(item, "link")),
                          .img = reader.Text(reader.Member(item, "img")),
                          .prob = reader.Int(reader.Member(item, "prob")),
                          .nombre = reader.Text(reader.Member(item, "nombre"))});
  }
  // The loop does not look at errors, so they are checked once here. A list read only in part is
  // dropped whole, since missing entries would shift the odds of the rest.
  if (!reader.error().empty()) promotions.clear();
  return promotions;
}

/// From a generator of its own, so that what is promoted has no say in how a game is dealt.
float Chance() {
  // A float holds every whole number up to 2^24, so the division is exact and 2^24 - 1 still gives
  // less than 1, as `Draw` requires.
  constexpr int kSteps = 1 << 24;
  return static_cast<float>(Random(TheHost().RandomSeed() + FrameCount()).Range(0, kSteps)) /
         kSteps;
}

}  // namespace

void CrossPromotionButton::OnStart() {
  image->SetSprite(default_sprite);
  link = default_android_link;
  button->OnTap(*this, &CrossPromotionButton::OpenLink);
  if (FirebaseManager::Instance->IsInitialized()) return Init();
  FirebaseManager::Instance->OnInitializationPass.Subscribe(*this, &CrossPromotionButton::Init);
}

void CrossPromotionButton::Init() {
  if (const auto promotion = GetRemoteConfigInfo()) DownloadImageCached(*promotion);
}

void CrossPromotionButton::DownloadImageCached(const Promotion& promotion) {
  // A copy, because `promotion` belongs to `Init` and is gone by the time a later callback needs
  // the link.
  const std::string remoteLink(Trim(promotion.link));
  if (!Utilities::CheckValidURL(remoteLink)) return;
  LoadImage(*this, *image,
            {.link = std::string(Trim(promotion.img_url)),
             .fadeSeconds = kFadeSeconds,
             .onLoaded = [this, remoteLink] { link = remoteLink; }});
}

void CrossPromotionButton::OpenLink() {
  // Coming back from the browser is no moment for an ad.
  if (AdsManager::Instance) AdsManager::Instance->SetAppPausedInternally();
  Utilities::OpenURL(link);
}

auto SingleCrossPromotionButton::GetRemoteConfigInfo() -> std::optional<Promotion> {
  const FirebaseManager& remote = *FirebaseManager::Instance;
  return Promotion{remote.GetValue(m_crossPromo_Android.m_link),
                   remote.GetValue(m_crossPromo_Android.m_image)};
}

// Finds the first entry at which the running sum of weights reaches `total * chance`. Weights 3
// and 1 are sorted to 1 and 3; a chance of 0.5 makes the target 2, which falls to 1 and then to
// -2, so the entry of weight 3 is drawn.
std::optional<CrossPromotionJson> MultipleCrossPromotionButton::Draw(
    std::vector<CrossPromotionJson> crossPromotions, float chance) {
  std::stable_sort(crossPromotions.begin(), crossPromotions.end(),
                   [](const auto& a, const auto& b) { return a.prob < b.prob; });
  float total = 0;
  for (const auto& entry : crossPromotions) total += static_cast<float>(entry.prob);
  float target = total * chance;
  for (const auto& entry : crossPromotions) {
    target -= static_cast<float>(entry.prob);
    if (target <= 0) return entry;
  }
  return std::nullopt;
}

auto MultipleCrossPromotionButton::GetRemoteConfigInfo() -> std::optional<Promotion> {
  currentCrossPromotion =
      Draw(ReadPromotions(FirebaseManager::Instance->GetValue(remoteConfig_key_android)), Chance());
  if (currentCrossPromotion)
    return Promotion{currentCrossPromotion->link, currentCrossPromotion->img};
  LogError("RemoteConfig key '{}' does not exist", remoteConfig_key_android);
  return std::nullopt;
}

void MultipleCrossPromotionButton::OpenLink() {
  CrossPromotionButton::OpenLink();
  if (currentCrossPromotion)
    EventManager::Send("more_games", "game", currentCrossPromotion->nombre);
}

}  // namespace recollect
