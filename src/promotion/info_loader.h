// Reads the promoted games once in a run, for all of the promotion's screens, and carries the state
// of a trip into the store. The first screen that needs it makes it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/signal.h"
#include "foundation/singleton.h"
#include "platform/display.h"
#include "promotion/offer.h"

namespace recollect {

/// One game of the ordered list, as the screens need it.
struct CrossPromoGameInfo {
  std::string m_bundle;
  std::vector<std::string> m_iconSpritesURLs;
  std::string m_featuredSpriteURL;
  /// The bar link, then the store link.
  std::array<std::string, 2> m_links;
  Color m_color;
  bool m_isFeaturedReady = false;
};

class CrossPromoInfoLoader : public Singleton<CrossPromoInfoLoader> {
 public:
  using LanguageCode = Utilities::LanguageCode;

  static inline Signal<> OnRawDataRetrieved;
  static inline Signal<> OnLanguageChanged;

  /// Makes the loader if need be, and calls `next` once the games are there, which may be never.
  static void WhenReady(Component& screen, std::function<void()> next);
  /// For a screen that is disabled while it waits.
  static void StopWaiting(Component& screen);
  /// The app's language if it is one of the eight, else the device's.
  static LanguageCode ScreenLanguage();

  bool IsRawDataRetrieved() const { return m_isRawDataRetrieved; }
  const RetrievedCrossPromoInfo& RetrievedInfo() const { return m_retrievedCrossPromoInfo; }
  /// The bar's games come first.
  const std::vector<CrossPromoGameInfo>& Games() const { return m_gameInfoList; }
  /// With those that were dropped.
  int TotalGamesAmount() const { return m_totalGamesAmount; }
  int BarGamesAmount() const { return m_barGamesAmount; }
  const std::vector<int>& FeaturedGamesIndexes() const { return m_featuredGamesIndexes; }
  std::string GetGameName(int gameIndex, LanguageCode language) const;
  std::string GetFeaturedURL(int gameIndex, LanguageCode language) const;
  const std::string& GetStoreURL() const { return m_retrievedCrossPromoInfo.Android_StoreURL; }
  void FillRetrievedGameInfoListFromJson(std::string_view json);

  LanguageCode Language() const { return m_language; }
  void SetLanguage(LanguageCode code);
  void SetLanguage(std::string_view code) {
    SetLanguage(Utilities::GetLanguageCodeFromString(code));
  }

  // The trip into the store.

  /// The entry button passes -1 and no game.
  void GoToStoreScene(int featuredIndex, std::optional<std::string> clickedBannerGame);
  Utilities::StoreThrough StoreThrough() const;
  /// What the store's links and events say led there: the bar game's bundle, or "StoreButton".
  std::string StoreOrigin() const { return m_clickedBannerGame.value_or("StoreButton"); }
  /// Settles which game this trip features, and its banner. None when no game can be featured.
  std::optional<int> ChooseFeaturedGame(LanguageCode language);
  ScreenOrientation BaseOrientation() const { return m_baseOrientation; }
  /// A trip has turned the screen upright.
  bool OrientationChanged() const { return m_orientationChanged; }

 private:
  void OnCreate() override;
  Routine GetDataAsync(std::string key);

  RetrievedCrossPromoInfo m_retrievedCrossPromoInfo;
  std::vector<CrossPromoGameInfo> m_gameInfoList;
  std::vector<int> m_featuredGamesIndexes;
  bool m_isRawDataRetrieved = false;
  int m_totalGamesAmount = 0;
  int m_barGamesAmount = 0;

  LanguageCode m_language = LanguageCode::EN;
  bool m_languageJustChanged = false;

  std::optional<std::string> m_clickedBannerGame;
  int m_featuredIndex = -1;
  ScreenOrientation m_baseOrientation = ScreenOrientation::Portrait;
  bool m_orientationChanged = false;
};

}  // namespace recollect
