/*
 * Checks what the promotion adds to the menu: the bar of game boxes, the entry to the store and
 * the two picture buttons. Tests put their values into the scripted remote config first, then boot
 * to the menu, step the simulated time and look at nodes, opened links and logged events. The
 * order counts, since an offer that arrives after the first has been read is ignored until a
 * restart. Holding and releasing the remote config or the images fixes which of the two arrives
 * first.
 */
#include "engine/canvas.h"
#include "engine/scroll_view.h"
#include "engine/text_scan.h"
#include "promotion/bar.h"
#include "promotion/promotion_test.h"

namespace recollect {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kSingle = "SinglePromotion/OpenLink";
const std::string kMultiple = "MultiplePromotion/OpenLink";
const std::string kDefaultLink = "https://store.example.org/store/apps/developer?id=recollect";

class PromotionMenuTest : public PromotionTest {
 protected:
  // The bar is returned before any further time has passed, so a test can still set its fields and
  // have them in force at the next Step.
  CrossPromoBar& AddBar(Vec2 size) {
    BootToMenu();
    CrossPromoBar& bar = AddCrossPromoBar(Stage().AddChild("Holder").Centre(size));
    bar.node().DockTop(size.y);
    return bar;
  }
};

TEST_F(PromotionMenuTest, TheBarShowsAsManyBoxesAsAreShorterThanIt) {
  Offer(std::vector(13, Game("A", 1)));
  struct Case {
    Vec2 size;
    float spaceRatio;
    std::size_t boxes;
  };
  // The widest bar has room to spare and stops at 13, the number of games offered. A bar narrower
  // than a box, or without any height, shows none, yet its loading sign still has to go.
  for (const auto& [size, spaceRatio, boxes] :
       {Case{{1000, 100}, 0.01f, 11}, Case{{300, 100}, 0, 3}, Case{{5000, 100}, 0.01f, 13},
        Case{{75, 100}, 0.01f, 0}, Case{{300, 0}, 0, 0}}) {
    CrossPromoBar& bar = AddBar(size);
    bar.m_gameBoxSpaceRatio = spaceRatio;
    Step(0.1);
    EXPECT_EQ(bar.m_gridGO->ChildCount(), boxes) << size.x;
    EXPECT_FALSE(bar.m_loadingGO->active());
  }
}

TEST_F(PromotionMenuTest, TheBarFollowsTheWindowsWidth) {
  Offer(std::vector(9, Game("A", 1)));
  BootToMenu();
  // The width first shrinks and then grows again, so boxes must be both taken away and added. Nine
  // games are offered, which means that the width and not the offer sets the count.
  for (const auto& [width, boxes] : {std::pair{600, 6u}, {368, 4u}, {450, 5u}}) {
    Resize({width, 800});
    Step(0.2);
    EXPECT_EQ(FindNode("CrossPromoBar/Grid")->ChildCount(), boxes) << width;
  }
}

TEST_F(PromotionMenuTest, AVerticalBarStacksItsBoxesAndCanOpenTheirLinksDirectly) {
  Offer({Game("A", 1), Game("B", 2), Game("C", 3)});
  CrossPromoBar& bar = AddBar({80, 130});
  bar.m_orientation = Utilities::Orientation::VERTICAL;
  bar.m_redirectTo = Utilities::BannerGameClickAction::GAME;
  Step(1);
  ASSERT_EQ(bar.m_gridGO->ChildCount(), 2u);
  EXPECT_GT(bar.m_gridGO->Child(0).position().y, bar.m_gridGO->Child(1).position().y);
  // Clears what the boot has logged. In this mode a tap opens the game's own link at once, without
  // a visit to the store and without an event.
  analytics().events.clear();
  Tap("Holder/CrossPromoBar/Grid/" + BarBox(1));
  EXPECT_THAT(Opened(), ElementsAre("https://example.org/B?pcn=CP_BNR.My+Game"));
  EXPECT_THAT(analytics().events, IsEmpty());
}

TEST_F(PromotionMenuTest, OneBoxWithAnIconDancesAfterEachEnabling) {
  // Only B can dance: the icon of A has a scheme that isn't accepted and C has none. A pick among
  // all three would hit B six times running just once in 729 runs.
  Offer({Game("A", 1, {{"Icon", {"ftp://example.org/a"}}}), Game("B", 2),
         Game("C", 3, {{"Icon", nullptr}})});
  Node& bar = AddBar({300, 80}).node();
  for (int enabling = 0; enabling < 6; ++enabling) {
    bar.Hide().Show();
    Step(0.25);
    // The dancing box is recognised by its Canvas, the only one below the bar. More than one would
    // mean that an earlier dance was not cleaned up when the bar was hidden.
    const auto raised = bar.FindAll<Canvas>();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0]->node().name(), BarBox(1));
    EXPECT_NEAR(raised[0]->node().box().scale.x, 1.25, 0.02);
    EXPECT_NEAR(raised[0]->node().opacity(), 0.5, 0.1);
  }
}

TEST_F(PromotionMenuTest, AnIconCycleShowsItsFirstFrameTwiceAndOutlivesAMissingOne) {
  Offer({Game("A", 1, {{"Icon", {"asset:icons/star", "asset:absent", "asset:icons/heart"}}})});
  const Node& bar = AddBar({300, 80}).node();
  Step(0.3);
  std::vector<std::string> frames;
  // The samples fall 0.3, 0.8, 1.3, 1.8 and 2.3 seconds after the bar was added. The absent
  // picture keeps its turn in the cycle and shows the default icon, so the heart comes no sooner.
  for (; frames.size() < 5; Step(0.5))
    frames.emplace_back(Split(bar.FindFirst<Image>()->sprite().name(), '/').back());
  EXPECT_THAT(frames, ElementsAre("star", "star", "KVX_DefaultIcon", "heart", "star"));
}

TEST_F(PromotionMenuTest, WhatMovesOutOfSightDoesNotKeepTheMenuDrawing) {
  Offer({Game("A", 1)});
  BootToMenu();
  // Scrolling itself causes drawing, so two seconds pass before the version is noted. A change in
  // the two seconds after that comes from something that is still moving.
  const auto drawsAt = [this](float scrollPosition) {
    FindNode("List")->Get<ScrollView>()->SetNormalizedPosition(scrollPosition);
    Step(2);
    const auto version = engine().stage().version();
    Step(2);
    return engine().stage().version() != version;
  };
  EXPECT_TRUE(drawsAt(1)) << "the daily challenge's button beckons";
  EXPECT_FALSE(drawsAt(0.7f)) << "only the games are in view";
  EXPECT_TRUE(drawsAt(0)) << "the promotion moves";
}

TEST_F(PromotionMenuTest, TheOfferIsReadOnceAfterTenSecondsAtTheLatest) {
  // The remote config stays on hold to the end, so the games that appear must come from elsewhere.
  // The offer set afterwards is too late: the store still shows Sudoku from the first one.
  remoteConfig().Hold();
  BootToMenu();
  Reach("CrossPromo_Button");
  Step(7);
  EXPECT_EQ(SceneName(), "Menu");
  EXPECT_TRUE(Sees("CrossPromoBar/Loading") && Sees("Sky/Loading"));
  Step(2);
  EXPECT_TRUE(Sees(BarBox(3)) && !Sees("Loading"));
  Offer({});
  EnterStore();
  EXPECT_TRUE(SeesText("Sudoku"));
}

TEST_F(PromotionMenuTest, WithoutAnOfferTheEntryDoesNothing) {
  remoteConfig().values["CrossPromoOffer"] = "";
  BootToMenu();
  Step(15);
  Reach("CrossPromo_Button");
  Step(1);
  EXPECT_EQ(SceneName(), "Menu");
  EXPECT_EQ(TimesLogged("Retrieved Info is NULL"), 1);
}

TEST_F(PromotionMenuTest, APictureButtonTakesItsLinkOnlyTogetherWithItsPicture) {
  remoteConfig().values = {
      {"CrossPromoLink", " https://example.org/one "},
      {"CrossPromoImage", " https://example.org/one.png\n"},
      {"CrossPromoList",
       R"([null, {"LINK": "https://example.org/two", "img": "https://example.org/two.png", "prob": 5, "nombre": "two"}])"}};
  images().sprites["https://example.org/one.png"] = "brand/logo";
  // The link arrives with the config while its picture is still on hold, so the first tap has to
  // open the default link. After the release the first button has both and opens its own link. The
  // second never gets its picture and keeps the default, though the event still names "two".
  images().Hold();
  remoteConfig().Hold();
  BootToMenu();
  remoteConfig().Release();
  Reach(kSingle);
  images().Release();
  Step(1);
  Tap(kSingle);
  Tap(kMultiple);
  EXPECT_THAT(Opened(), ElementsAre(kDefaultLink, "https://example.org/one", kDefaultLink));
  EXPECT_EQ(SpriteOf(kSingle + "/Face/Picture"), "brand/logo");
  EXPECT_EQ(SpriteOf(kMultiple + "/Face/Picture"), Utilities::GetDefaultFeatured().name());
  EXPECT_THAT(analytics().events, Contains("more_games game=two"));
}

TEST_F(PromotionMenuTest, BadValuesLeaveThePictureButtonsAtTheirDefaults) {
  ExpectError("RemoteConfig key 'CrossPromoList' does not exist");
  remoteConfig().values["CrossPromoLink"] = "file:///etc/passwd";
  // The last list holds a weight of 1e30, far beyond what an int can take. The app is restarted
  // for each list because the values are read once per run.
  for (const char* list : {"", "[]", "{", R"({"prob": 1})", R"([{"prob": 1}, {"prob": 1e30}])"}) {
    remoteConfig().values["CrossPromoList"] = list;
    Restart();
    BootToMenu();
    analytics().events.clear();
    Reach(kSingle);
    Tap(kMultiple);
    EXPECT_THAT(Opened(), ElementsAre(kDefaultLink, kDefaultLink)) << list;
    EXPECT_THAT(analytics().events, IsEmpty()) << list;
  }
}

}  // namespace

}  // namespace recollect
