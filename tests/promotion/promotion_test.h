// The whole app with an offer of the test's own making.
#pragma once

#include <nlohmann/json.hpp>

#include "promotion/utilities.h"
#include "support/app_test.h"

namespace recollect {

class PromotionTest : public AppTest {
 protected:
  using Document = nlohmann::json;

  static constexpr const char* kStore = Utilities::_DefaultCrossPromoStoreSceneName;

  /// Its bundle and its title are `name`, and its link is "https://example.org/<name>".
  static Document Game(const std::string& name, int barPosition,
                       const Document& changes = Document::object()) {
    Document game{{"Android_Bundle", name},
                  {"Android_URL", "https://example.org/" + name},
                  {"Icon", {"asset:brand/icon"}},
                  {"Titles", Pairs({{"EN", name}})},
                  {"CrossPromoBannerPosition", barPosition}};
    game.update(changes);
    return game;
  }

  static Document Pairs(const std::vector<std::array<std::string, 2>>& pairs) { return pairs; }

  void Offer(const std::vector<Document>& games,
             const std::string& storeUrl = "https://example.org/all") {
    remoteConfig().values["CrossPromoOffer"] = Document{
        {"GameName", "My Game"},
        {"Android_StoreURL", storeUrl},
        {"GameInfoList", games}}.dump();
  }

  static std::string BarBox(int index) { return fmt::format("KVX_CrossPromoBarGameBox_{}", index); }

  void Reach(const std::string& name) {
    ScrollTo(name);
    Tap(name);
  }

  /// From the menu, by that button, until the boxes have faded in.
  void EnterStore(const std::string& button = "CrossPromo_Button") {
    BootToMenu();
    Reach(button);
    WaitForScene(kStore, 1);
    Step(0.7);
  }

  std::string SpriteOf(const std::string& name) { return Find(name).value_or(SeenNode()).sprite; }
  std::vector<std::string>& Opened() { return host().device().openedUrls; }
};

}  // namespace recollect
