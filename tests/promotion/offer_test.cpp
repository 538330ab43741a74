/*
 * Tests the offer without booting an app: reading it from JSON, ordering its games, picking titles
 * by language, building links and drawing a promotion by weight. Each test calls the functions
 * directly with values of its own and compares what comes back. Rejected documents are checked
 * twice, by the missing result and by the lines in the captured log. The links and titles expected
 * here are what the store and the bar later show and open.
 */
#include "promotion/offer.h"

#include <gmock/gmock.h>

#include "promotion/links.h"
#include "promotion/promotion_buttons.h"
#include "support/captured_log.h"

namespace recollect {
namespace {

using testing::ElementsAre;
using enum Utilities::LanguageCode;

class OfferTest : public testing::Test, public CapturedLog {};

TEST_F(OfferTest, BarGamesComeFirstAndNegativeOnesAreDropped) {
  // The names of the fields are matched whatever their case. C and A come first by their positions
  // 1 and 3, B and E follow in the order given because they have none, and D is dropped for its
  // -2.
  auto offer = RetrievedCrossPromoInfo::Parse(R"({"gameinfolist": [
      {"Android_Bundle": "A", "CrossPromoBannerPosition": 3, "unknown": [1]},
      {"android_bundle": "B", "Featured": null, "Icon": [null], "Titles": [null, [], ["EN"]]},
      null,
      {"Android_Bundle": "C", "CrossPromoBannerPosition": 1, "Featured": [], "Color": "#F00"},
      {"Android_Bundle": "D", "CrossPromoBannerPosition": -2},
      {"Android_Bundle": "E", "Color": "plaid"}]})");
  ASSERT_TRUE(offer);
  offer->OrderGames();
  const auto& games = offer->GameInfoList;
  std::string order;
  // The star marks a game whose Featured is set. An empty list counts as set, as for C, while null
  // does not, as for B.
  for (const auto& game : games) order += game.Android_Bundle + (game.Featured ? "*" : "");
  ASSERT_EQ(order, "C*ABE");
  EXPECT_EQ(TextIn(EN, games[2].Titles), "");
  EXPECT_EQ(games[0].GetColor(), Rgb(0xFF0000));
  EXPECT_EQ(games[3].GetColor().a, 0);
}

TEST_F(OfferTest, AnEmptyDocumentIsAWarningAndABrokenOneAnError) {
  for (const char* empty : {"", " null ", "{}"})
    EXPECT_FALSE(RetrievedCrossPromoInfo::Parse(empty));
  EXPECT_EQ(TimesLogged("[KVX - CrossPromo] Retrieved Info is NULL"), 3);

  ExpectError("Cannot read the offer");
  // Each list breaks the document in one way: a wrong type, a missing end, a position too large,
  // or brackets nested 100,000 deep, which could exhaust the stack of a recursive reader. The last
  // one closes the list and adds a GameName, so the JSON is well formed and only the length of the
  // name is at fault.
  const std::vector<std::string> lists{"{}",
                                       "[",
                                       "[7]",
                                       R"([{"Icon": "one"}])",
                                       R"([{"Titles": [["EN", {}]]}])",
                                       R"([{"CrossPromoBannerPosition": 1e10}])",
                                       std::string(100'000, '['),
                                       R"([], "GameName": ")" + std::string(100'000, 'x') + '"'};
  for (const std::string& list : lists) {
    EXPECT_FALSE(RetrievedCrossPromoInfo::Parse(R"({"GameInfoList": )" + list + "}"))
        << list.substr(0, 40);
  }
  EXPECT_EQ(TimesLogged("Cannot read the offer"), std::ssize(lists));
}

TEST_F(OfferTest, ATitleFallsBackToTheLastEnglishOneAndThenTheFirst) {
  const TextsByLanguage titles{{"FR", "Jeu"}, {"EN", "Game"}, {"de", "Spiel"}, {"EN", "Game 2"}};
  EXPECT_EQ(TextIn(FR, titles), "Jeu");
  // Asked for directly, English gives its first title, but as a fallback it gives its last. The
  // lower-case "de" doesn't count as German, so DE ends up with "Game 2".
  EXPECT_EQ(TextIn(EN, titles), "Game");
  EXPECT_EQ(TextIn(DE, titles), "Game 2");
  EXPECT_EQ(TextIn(EN, {{"xx", "A"}, {"yy", "B"}}), "A");
}

TEST_F(OfferTest, LinksCarryTheCampaignOrFallBackToTheBundle) {
  // The link already has a pcn, which must be replaced and not repeated. The first link is the one
  // for the bar and the second the one for the store.
  RetrievedGameInfo game{.Android_Bundle = "org.a",
                         .Android_URL = "https://example.org/a?x=1&pcn=old"};
  EXPECT_THAT(game.GetLinks("My Game", "root="),
              ElementsAre("https://example.org/a?x=1&pcn=CP_BNR.My+Game",
                          "https://example.org/a?x=1&pcn=CP_STR.My+Game"));
  for (const char* url : {"", "example.org/a", "ftp://example.org", "file:///etc/passwd"}) {
    game.Android_URL = url;
    EXPECT_THAT(game.GetLinks("My Game", "root="), ElementsAre("root=org.a", "root=org.a")) << url;
  }
}

TEST_F(OfferTest, AddingAParameterEscapesTheWholeQuery) {
  // A parameter that exists keeps its place and takes the new value, and of two with one name the
  // later value wins. What is already escaped is escaped again, so %20 turns into %2520. Nothing
  // is treated as a fragment: the # becomes part of the last value.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"u", "u?p=1"},
      {"u?p=0&a=%20+", "u?p=1&a=%2520%2b"},
      {"u?b&&c=1=2?d=3", "u?b=&=&c=1&p=1"},
      {"u?a=1&b=2&a=3", "u?a=3&b=2&p=1"},
      {"u?a=é ~*(x)#top", "u?a=%c3%a9+~*(x)%23top&p=1"},
  };
  for (const auto& [url, expected] : cases)
    EXPECT_EQ(Utilities::AddParamsToURL(url, {{"p", "1"}}), expected);
}

TEST_F(OfferTest, APromotionIsDrawnByWeight) {
  struct Case {
    std::vector<int> weights;
    float chance;
    std::optional<int> drawn;
  };
  constexpr int kHuge = std::numeric_limits<int>::max();
  // The weights 10, 0 and 30 add up to 40, so a chance of 0.5 points at 20 and draws the 30, while
  // 0.25 points at exactly 10 and still draws the 10. Negative weights are never drawn. The huge
  // weights add up to more than an int can hold.
  const std::vector<Case> cases{{{10, 0, 30}, 0.5f, 30},
                                {{10, 0, 30}, 0.25f, 10},
                                {{10, 0, 30}, 0, 0},
                                {{}, 0.5f, {}},
                                {{-5, 10}, 0.1f, 10},
                                {{-5}, 0.5f, {}},
                                {{kHuge, 1, kHuge}, 0.999f, kHuge}};
  for (const auto& [weights, chance, expected] : cases) {
    std::vector<MultipleCrossPromotionButton::CrossPromotionJson> list;
    // An entry carries nothing but its weight, which is how the drawn one is recognised below.
    for (const int weight : weights) list.push_back({.prob = weight});
    const auto drawn = MultipleCrossPromotionButton::Draw(list, chance);
    EXPECT_EQ(drawn ? std::optional(drawn->prob) : std::nullopt, expected)
        << testing::PrintToString(weights) << chance;
  }
}

}  // namespace

}  // namespace recollect
