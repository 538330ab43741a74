// The names, languages and small operations that the promotion's screens share.
#pragma once

#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "foundation/language.h"

namespace recollect::Utilities {

enum class LanguageCode : std::uint8_t { EN, ES, FR, IT, PT, DE, RU, ID };
enum class StoreThrough : std::uint8_t { StoreButton, BannerGame };
enum class Orientation : std::uint8_t { HORIZONTAL, VERTICAL };
enum class BannerGameClickAction : std::uint8_t { GAME, STORE };

inline constexpr const char* _RemoteConfigJson = "CrossPromoOffer";
inline constexpr const char* _DefaultCrossPromoStoreSceneName = "KVX_CrossPromoStore";
/// The key of the scene that the store returns to.
inline constexpr const char* _PP_backSceneKey = "QZTRFE-m803967pcovbxejtrmiq%3yfzqhcpxvzrmep";
/// A banner's height over its width.
inline constexpr float _featuredImageAspectRatio = 500.0f / 1024;

inline Sprite GetDefaultIcon() { return Sprite("promotion/KVX_DefaultIcon"); }
inline Sprite GetDefaultFeatured() { return Sprite("promotion/KVX_DefaultFeatured"); }

/// By its exact name, such as "EN".
std::optional<LanguageCode> LanguageCodeNamed(std::string_view name);
/// Nothing for a language other than the eight.
std::optional<LanguageCode> LanguageCodeOf(Language language);
/// The device's, or English.
LanguageCode GetSystemLanguage();
/// The device's language stands in for a text that is not a code.
LanguageCode GetLanguageCodeFromString(std::string_view text);
std::string_view MoreGamesLocalization(LanguageCode language);

/// The angle after `seconds` of a turn whose half takes `piValueInSeconds`.
constexpr float Sec2Rad(float seconds, float piValueInSeconds) {
  return seconds * std::numbers::pi_v<float> / piValueInSeconds;
}

/// From the back.
template <class T>
void Shuffle(std::vector<T>& list, Random& rand) {
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
    std::swap(list[i], list[rand.Range(0, i + 1)]);
}

template <class T>
std::vector<Node*> GetImmediateChildrenWithComponent(const Node& parent) {
  std::vector<Node*> children = parent.Children();
  std::erase_if(children, [](const Node* child) { return !child->Get<T>(); });
  return children;
}

}  // namespace recollect::Utilities
