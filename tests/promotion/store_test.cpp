/*
 * Visits the promotion's store in a booted app and checks which game is featured, how the boxes
 * are laid out and which links they open. Most tests publish an offer, enter from the menu and
 * then read nodes, opened links, events and the log. The way in matters, since the menu's button
 * and a box of the bar feature different games and mark their links differently. ServedStoreTest
 * runs the same screen with an offer and pictures that come over HTTP from a loopback server.
 */
#include "engine/text.h"
#include "foundation/localization.h"
#include "host/files/temporary_folder.h"
#include "host/services/local_clients.h"
#include "promotion/promotion_test.h"
#include "support/loopback_server.h"

namespace recollect {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kFeatured = "KVX_CrossPromoStoreFeatured";

class StoreTest : public PromotionTest {
 protected:
  static std::string Box(int index) { return fmt::format("KVX_CrossPromoStoreGameBox_{}", index); }
  static std::string ButtonOf(const std::string& box) { return box + "/Themed/Click"; }
  std::string PictureOf(const std::string& box) {
    return SpriteOf(ButtonOf(box) + "/Face/Ground/Picture");
  }

  void OfferFive() {
    const Document banners{
        {"Featured", Pairs({{"EN", "asset:brand/logo"}, {"DE", "asset:icons/star"}})}};
    // Five games remain, in the order A, B, C, D, E, as the one at -1 is dropped. Only C and E
    // have banners, which makes C the first that can be featured.
    Offer({Game("A", 1), Game("B", 2), Game("C", 0, banners), Game("dropped", -1), Game("D", 0),
           Game("E", 0, banners)});
  }

  /// The titles, with a "|" after the featured box and each row.
  std::string Shelves() {
    std::string shelves;
    for (const Node* row : FindNode("ScrollArea/Content")->Children()) {
      for (const Text* title : row->FindAll<Text>()) shelves += title->text();
      shelves += '|';
    }
    return shelves;
  }
};

TEST_F(StoreTest, TheEntryFeaturesTheFirstGameWithBannersAndOpensStoreLinks) {
  OfferFive();
  EnterStore();
  // C has moved up to the featured box, the other four keep their order, and a row holds three.
  EXPECT_EQ(Shelves(), "C|ABD|E|");
  EXPECT_EQ(PictureOf(kFeatured), "brand/logo");
  EXPECT_NEAR(FindNode(kFeatured)->Size().y, 527.3, 0.1);
  EXPECT_NEAR(FindNode(Box(0))->Size().x, 266.7, 0.1);
  // E stands alone in the last row and has to be centred. The number in a box's name is the game's
  // place in the whole offer, so the featured C leaves a gap at 2 and E is 4.
  EXPECT_NEAR(CentreOf(Box(4)).x, CentreOf(kFeatured).x, 1);
  Tap(ButtonOf(Box(1)));
  Tap("ClickMoreGames");
  // The plus sign in the campaign has become %2b because adding pscn escapes the whole query a
  // second time.
  EXPECT_THAT(Opened(), ElementsAre("https://example.org/B?pcn=CP_STR.My%2bGame&pscn=StoreButton",
                                    "https://example.org/all"));
  EXPECT_THAT(analytics().events, Contains("MoreGamesClick From=StoreButton"));
  Tap("ClickBackButton");
  WaitForScene("Menu", 1);
}

TEST_F(StoreTest, TheBarFeaturesTheTappedGameAndOpensBarLinks) {
  OfferFive();
  EnterStore(BarBox(1));
  EXPECT_EQ(Shelves(), "B|ACD|E|");
  // B was tapped in the bar, so it is featured although it has no banner. The default picture
  // stands in and the log says so.
  EXPECT_EQ(PictureOf(kFeatured), Utilities::GetDefaultFeatured().name());
  EXPECT_TRUE(Logged("[KVX-CrossPromo] Game featured not retrieved:  - FAIL"));
  Tap(ButtonOf(kFeatured));
  Tap("ClickMoreGames");
  EXPECT_EQ(Opened().at(0), "https://example.org/B?pcn=CP_BNR.My%2bGame&pscn=B");
  EXPECT_THAT(analytics().events,
              testing::IsSupersetOf({"BannerClick Game=B", "MoreGamesClick From=B"}));

  Back();
  // The choice made in the bar lasts for one visit: entering by the button features C again.
  EnterStore();
  EXPECT_EQ(Shelves(), "C|ABD|E|");
}

TEST_F(StoreTest, ABannerKeepsItsLanguageWhileTheLabelsFollowTheApp) {
  OfferFive();
  EnterStore();
  Back();
  BootToMenu();
  // C has a German banner too, icons/star, but the picture stays the one shown on the first visit.
  // Only the labels change to the new language.
  Localization::Instance->SetLanguage(Language::German);
  ScrollTo("CrossPromo_Button");
  EXPECT_EQ(TextOf("CrossPromo_Button"), "Mehr Spiele");
  EnterStore();
  EXPECT_EQ(TextOf("ClickMoreGames"), "Mehr Spiele");
  EXPECT_EQ(PictureOf(kFeatured), "brand/logo");
}

TEST_F(StoreTest, TheWayBackLeadsToTheStoredSceneOrElseTheMenu) {
  BootToMenu();
  EXPECT_EQ(Prefs().GetString(Utilities::_PP_backSceneKey), "Menu");
  engine().scenes().Add("Other", [](Node&) {});
  // "Other" is the one value that names a scene to go back to. A name without a scene must not
  // strand the player, and the store's own name must not lead from the store into itself.
  for (const std::string stored : {"Other", "", "Nowhere", kStore}) {
    engine().scenes().Load(kStore);
    Step(0.1);
    // Written once the store has loaded, so that Back finds this value and not one stored on the
    // way in.
    Prefs().SetString(Utilities::_PP_backSceneKey, stored);
    Back();
    EXPECT_EQ(SceneName(), stored == "Other" ? "Other" : "Menu") << stored;
  }
}

TEST_F(StoreTest, TheBadgeSwellsAndShrinksAPixelAtATimeInFewFrames) {
  OfferFive();
  EnterStore();
  Step(1);
  const Ref<Node> badge = FindNode("Badge");
  ASSERT_TRUE(badge);
  std::vector<float> widths{badge->PixelRect().width};
  constexpr double kSeconds = 3;
  // Notes the width at each frame of three seconds. Fewer than 60 frames may be drawn in that
  // time, where a steady 60 a second would make 180.
  const int frames = Rest(kSeconds, [&](const Due&, bool) {
    widths.push_back(badge->PixelRect().width);
    return true;
  });
  EXPECT_LT(frames, kSeconds * 20);  // Not 60 frames a second.
  const auto [narrowest, widest] = std::minmax_element(widths.begin(), widths.end());
  // The whole swell of 14 %, within a pixel at either end.
  EXPECT_GT(*widest - *narrowest, 0.14f * *narrowest - 2);
  // Each frame moves a corner by about a pixel: the width changes by two at most.
  for (std::size_t i = 1; i < widths.size(); ++i)
    EXPECT_LE(std::abs(widths[i] - widths[i - 1]), 2.5f);
}

TEST_F(StoreTest, ALandscapeScreenIsUprightForTheVisit) {
  // The screen is turned before the visit, so that there is an orientation to give back when the
  // store is left.
  host().display().SetOrientation(ScreenOrientation::LandscapeLeft);
  EnterStore();
  EXPECT_EQ(host().display().Orientation(), ScreenOrientation::Portrait);
  Back();
  EXPECT_EQ(host().display().Orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(StoreTest, ABoxWaitsForItsPictureAndADownloadEndsWithItsBox) {
  const std::string missing = "https://example.org/missing.png";
  Offer({Game("A", 1, {{"Icon", {"https://example.org/a.png"}}}),
         Game("B", 0, {{"Icon", {missing}}})});
  images().sprites["https://example.org/a.png"] = "brand/logo";
  // With the images on hold, the first visit ends while its downloads are still open and the
  // second asks for them again. The release then answers both visits, and an answer meant for a
  // box that has gone must have no effect.
  images().Hold();
  EnterStore();
  Back();
  EnterStore();
  // A box takes no taps while its picture is on the way, but a failed download must not lock it
  // for good, as the last line checks.
  EXPECT_FALSE(CanTap(ButtonOf(Box(0))));
  images().Release();
  Step(0.6);
  EXPECT_EQ(PictureOf(Box(0)), "brand/logo");
  EXPECT_TRUE(CanTap(ButtonOf(Box(0))));
  // Both visits asked for the missing icon; only the box still there hears that it failed.
  EXPECT_EQ(std::ranges::count(images().requested, missing), 2);
  EXPECT_EQ(TimesLogged("Game icon not retrieved: " + missing), 1);
  EXPECT_TRUE(CanTap(ButtonOf(Box(1))));
}

TEST_F(StoreTest, AHostileOfferReachesNeitherTheDownloaderNorTheBrowser) {
  std::string endless;
  while (endless.size() < 5000) endless += "ж";
  Offer({Game("A", 1, {{"Icon", {"file:///etc/passwd"}}, {"Android_URL", "javascript:alert(1)"}}),
         Game("B", 2,
              {{"Icon", {"asset:../../../etc/passwd"}}, {"Titles", Pairs({{"EN", endless}})}}),
         Game("C", 0, {{"Icon", Document::array()}, {"Titles", nullptr}})},
        "file:///bin/sh");
  EnterStore();
  for (int index = 0; index < 3; ++index)
    EXPECT_EQ(PictureOf(Box(index)), Utilities::GetDefaultIcon().name());
  EXPECT_TRUE(Logged("[KVX-CrossPromo] Game icon not retrieved: file:///etc/passwd - FAIL"));
  EXPECT_THAT(images().requested, IsEmpty());
  EXPECT_THAT(BrokenTexts(), IsEmpty());
  EXPECT_THAT(TextOf(Box(1)), testing::EndsWith("ж…"));
  Tap(ButtonOf(Box(0)));
  Tap("ClickMoreGames");
  // There is one link for two taps. The address of A gives way to the page made from its bundle,
  // and the button for more games opens nothing and leaves a line in the log.
  EXPECT_THAT(Opened(),
              ElementsAre("https://store.example.org/store/apps/details?id=A&pscn=StoreButton"));
  EXPECT_TRUE(Logged(R"(Ignored "file:///bin/sh")"));
}

TEST_F(StoreTest, TheSampleIsWholeAndLegibleInEveryLanguageOnTheNarrowestScreen) {
  Resize({414, 900});
  BootToMenu();
  // The store is left and entered anew for each language, so that its labels are built and fitted
  // in that language.
  for (const Language language : Localization::Instance->languages()) {
    SCOPED_TRACE(NameOf(language));
    Localization::Instance->SetLanguage(language);
    EnterStore();
    EXPECT_THAT(BrokenTexts(), IsEmpty());
    for (Text* text : Stage().FindAll<Text>()) EXPECT_GE(text->FittedSize(), 14) << text->text();
    Back();
  }
  // The warnings of the promotion carry this tag, so the sample must not cause a single one in any
  // language.
  EXPECT_FALSE(Logged("KVX"));
}

TEST_F(StoreTest, ALongTitleKeepsLegibleTypeAndIsCutOnlyAsTheLastResort) {
  const std::string tooLong = "Mahjong of the Four Seasons and Their Many Holidays";
  Offer({Game("Math Games for Kids", 0), Game("Kreuzworträtsel", 0), Game(tooLong, 0)});
  Resize({414, 900});
  EnterStore();
  // On the narrow screen the second title is broken with hyphens and stays complete, while the
  // third is still too long and loses its end.
  EXPECT_EQ(Shelves(), "Math Games for KidsKreuz-wortr-ätselMahjong of the Four Se…|");
  EXPECT_THAT(BrokenTexts(), IsEmpty());
  for (Text* text : Stage().FindAll<Text>()) EXPECT_GE(text->FittedSize(), 14) << text->text();

  // The store stays open while the window grows, so the texts have to be fitted again: the hyphens
  // go once the word has room on one line.
  Resize({600, 800});
  Step(0.1);
  EXPECT_EQ(TextOf(Box(1)), "Kreuzworträtsel");
  EXPECT_THAT(BrokenTexts(), IsEmpty());
}

class ServedStoreTest : public StoreTest {
 protected:
  void Assemble() override {
    StoreTest::Assemble();
    Clients& clients = host().clients();
    // A copy is needed because InstallLocalClients replaces the clients in place. The exchange
    // puts the scripted ones back, and only the remote config and the images are then taken from
    // the local set. Events and the other services remain those that the tests can read.
    const Clients scripted = clients;
    InstallLocalClients(host(), {std::make_shared<Folder>(folder.path()), server.UrlOf("/values")});
    const Clients local = std::exchange(clients, scripted);
    clients.remoteConfig = local.remoteConfig;
    clients.images = local.images;
  }

  /// The clients must be gone before their folder is.
  void TearDown() override { Restart(); }

  // Members of this class are destroyed before those of AppTest, hence the Restart in TearDown
  // while the folder and the server still exist.
  TemporaryFolder folder;
  LoopbackServer server;
};

TEST_F(ServedStoreTest, AnOfferAndItsPicturesComeOverHttp) {
  std::string png;
  ASSERT_FALSE(Folder(AssetsFolder(), Folder::Links::Followed).Read("art/brand/icon.png", png));
  // The picture of B is held back by the server, so the box of A has to become ready without
  // waiting for it.
  const Document games{Game("A", 1, {{"Icon", {server.Serve("/a.png", {png})}}}),
                       Game("B", 2, {{"Icon", {server.Serve("/b.png", {.held = true})}}})};
  server.Serve("/values", {Document{{"CrossPromoOffer", {{"GameInfoList", games}}},
                                    {"CrossPromoList", {{{"prob", 1}}}},
                                    {"AdSettings", Document::object()}}
                               .dump()});
  // The server answers in real time, which simulated steps alone would not wait for. The log line
  // shows that the values have arrived, and only then is the store entered.
  ASSERT_TRUE(
      StepUntilInRealTime(*this, [&] { return Logged("[FirebaseManager.Initialize]: PASS"); }));
  EnterStore(BarBox(0));
  ASSERT_TRUE(StepUntilInRealTime(*this, [&] { return CanTap(ButtonOf(Box(0))); }));
  EXPECT_THAT(PictureOf(Box(0)), testing::StartsWith("downloaded/"));
  // The icon of A is used by the bar and by the store but is fetched once.
  EXPECT_EQ(server.Requests("/a.png"), 1);
  Tap(ButtonOf(Box(0)));
  // Nothing follows "CP_BNR." because the served offer has no GameName.
  EXPECT_THAT(Opened(), ElementsAre("https://example.org/A?pcn=CP_BNR.&pscn=A"));
}

}  // namespace
}  // namespace recollect
