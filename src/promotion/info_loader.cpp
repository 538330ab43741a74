/*
 * Fetches the offer through remote config, turns it into the list of games that the screens share,
 * and remembers how the player is entering the store. A screen calls WhenReady, which makes the
 * loader if there is none and runs the callback at once or when OnRawDataRetrieved is raised.
 * Indexes handed between screens are positions in the ordered list, and the parsed offer and
 * m_gameInfoList must keep the same order. GoToStoreScene stores the trip's state before the scene
 * loads, and ChooseFeaturedGame settles it there.
 */
#include "promotion/info_loader.h"

#include "analytics/firebase_manager.h"
#include "engine/runtime.h"
#include "engine/scenes.h"
#include "foundation/localization.h"
#include "foundation/settings.h"
#include "platform/clients.h"
#include "platform/host.h"

namespace recollect {
namespace {

constexpr float WAIT_SECONDS_INTERVAL = 0.5f;
constexpr float MAX_WAIT_SECONDS = 10;

using Loader = CrossPromoInfoLoader;

// Both arguments are taken by value because the routine outlives the call that starts it.
Routine WaitForRawData(Ref<Component> screen, std::function<void()> next) {
  if (!Loader::Instance) {
    TreeTop().AddChild("KVX_CrossPromoInfoLoader").Add<Loader>().node().Awaken();
    co_await EndOfFrame();
  }
  if (Loader::Instance->IsRawDataRetrieved()) co_return next();
  Loader::OnRawDataRetrieved.Subscribe(*screen, [screen, next] {
    // Unsubscribing first makes this a single call, though the signal is raised again whenever
    // another offer is filled in.
    Loader::OnRawDataRetrieved.Unsubscribe(*screen);
    next();
  });
}

}  // namespace

void CrossPromoInfoLoader::WhenReady(Component& screen, std::function<void()> next) {
  screen.StartRoutine(WaitForRawData(screen, std::move(next)));
}

void CrossPromoInfoLoader::StopWaiting(Component& screen) {
  // This ends every routine of the screen, not just the wait, so a screen must restart whatever
  // else it was running.
  screen.StopAllRoutines();
  OnRawDataRetrieved.Unsubscribe(screen);
}

Utilities::LanguageCode CrossPromoInfoLoader::ScreenLanguage() {
  const LanguageCode own = Instance ? Instance->m_language : Utilities::GetSystemLanguage();
  if (!Localization::Instance) return own;
  return Utilities::LanguageCodeOf(Localization::Instance->language()).value_or(own);
}

void CrossPromoInfoLoader::OnCreate() {
  // A second loader removes its own node and leaves the first, with its data, in place.
  if (Instance) return node().Destroy();
  Singleton::OnCreate();
  node().KeepAcrossScenes();
  // Read before a trip can turn the screen, so that it keeps the orientation the app started with.
  m_baseOrientation = TheHost().display().Orientation();
  SetLanguage(Utilities::GetSystemLanguage());
  StartRoutine(GetDataAsync(Utilities::_RemoteConfigJson));
}

Routine CrossPromoInfoLoader::GetDataAsync(std::string key) {
  co_await FirebaseManager::Instance->WaitToInitializeOrTimeOut(RealTime(), MAX_WAIT_SECONDS,
                                                                WAIT_SECONDS_INTERVAL);
  // The value is read once, after the wait. If it cannot be parsed, nothing is raised and the
  // waiting screens stay as they are.
  FillRetrievedGameInfoListFromJson(TheHost().clients().remoteConfig->GetValue(key));
}

void CrossPromoInfoLoader::FillRetrievedGameInfoListFromJson(std::string_view json) {
  auto offer = RetrievedCrossPromoInfo::Parse(json);
  // An unusable offer leaves the earlier lists untouched.
  if (!offer) return;
  // Counted before OrderGames drops the negative positions. Positions 0, 2, -1 and 1 give a total
  // of 4, then the order 1, 2, 0 with two bar games.
  m_totalGamesAmount = static_cast<int>(offer->GameInfoList.size());
  offer->OrderGames();

  m_barGamesAmount = 0;
  m_featuredGamesIndexes.clear();
  m_gameInfoList.clear();
  const std::string linkRoot = SettingText("links.appDetails");
  for (const RetrievedGameInfo& game : offer->GameInfoList) {
    if (game.CrossPromoBannerPosition > 0) ++m_barGamesAmount;
    // The size before the push is the index that this game is about to get.
    if (game.Featured) m_featuredGamesIndexes.push_back(static_cast<int>(m_gameInfoList.size()));
    m_gameInfoList.push_back({.m_bundle = game.Android_Bundle,
                              .m_iconSpritesURLs = game.Icon,
                              .m_links = game.GetLinks(offer->GameName, linkRoot),
                              .m_color = game.GetColor()});
  }
  m_retrievedCrossPromoInfo = std::move(*offer);
  // The data and the flag must be in place before the signal, since its subscribers read them at
  // once.
  m_isRawDataRetrieved = true;
  OnRawDataRetrieved.Raise();
}

std::string CrossPromoInfoLoader::GetGameName(int gameIndex, LanguageCode language) const {
  return TextIn(language, RetrievedInfo().GameInfoList.at(gameIndex).Titles);
}

std::string CrossPromoInfoLoader::GetFeaturedURL(int gameIndex, LanguageCode language) const {
  const auto& banners = RetrievedInfo().GameInfoList.at(gameIndex).Featured;
  return banners ? TextIn(language, *banners) : "";
}

void CrossPromoInfoLoader::SetLanguage(LanguageCode code) {
  m_language = code;
  m_languageJustChanged = true;
  OnLanguageChanged.Raise();
}

void CrossPromoInfoLoader::GoToStoreScene(int featuredIndex,
                                          std::optional<std::string> clickedBannerGame) {
  if (m_baseOrientation == ScreenOrientation::LandscapeLeft ||
      m_baseOrientation == ScreenOrientation::LandscapeRight) {
    m_orientationChanged = true;
    TheHost().display().SetOrientation(ScreenOrientation::Portrait);
  }
  m_featuredIndex = featuredIndex;
  m_clickedBannerGame = std::move(clickedBannerGame);
  TheScenes().Load(Utilities::_DefaultCrossPromoStoreSceneName);
}

Utilities::StoreThrough CrossPromoInfoLoader::StoreThrough() const {
  return m_clickedBannerGame ? Utilities::StoreThrough::BannerGame
                             : Utilities::StoreThrough::StoreButton;
}

std::optional<int> CrossPromoInfoLoader::ChooseFeaturedGame(LanguageCode language) {
  if (m_featuredGamesIndexes.empty()) return std::nullopt;
  // A negative index, as from the entry button, becomes the first featured game and is kept for
  // the rest of the trip.
  if (m_featuredIndex < 0) m_featuredIndex = m_featuredGamesIndexes.front();
  CrossPromoGameInfo& game = m_gameInfoList.at(m_featuredIndex);
  if (std::exchange(m_languageJustChanged, false) || !game.m_isFeaturedReady) {
    game.m_featuredSpriteURL = GetFeaturedURL(m_featuredIndex, language);
    game.m_isFeaturedReady = true;
  }
  return m_featuredIndex;
}

}  // namespace recollect
