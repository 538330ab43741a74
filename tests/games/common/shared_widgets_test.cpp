// The small pieces that the games share: the picture registry, the aspect factor and the clock.
#include <algorithm>
#include <set>

#include "games/common/aspect_factor.h"
#include "games/common/sprite_atlas_database.h"
#include "games/common/status_line.h"
#include "support/harness.h"

namespace recollect {
namespace {

using enum SpriteAtlasType;

// Repeats collapse in a set, which is what lets the random draws below be checked for them.
std::set<std::string> NamesOf(const std::vector<Sprite>& sprites) {
  std::set<std::string> names;
  for (const Sprite& sprite : sprites) names.insert(sprite.name());
  return names;
}

class SpriteAtlasDatabaseTest : public EngineTest {
 protected:
  // The frames let the registry come up before a test asks for its Instance.
  SpriteAtlasDatabaseTest() {
    AddAtlases(Stage(), {PC_Mariposas, FN_Cards});
    StepFrames();
  }

  static const SpriteAtlasDatabase& Registry() { return *SpriteAtlasDatabase::Instance; }
};

TEST_F(SpriteAtlasDatabaseTest, APositionNamesTheSamePictureInEveryRun) {
  const auto& butterflies = Registry().GetSpriteList(PC_Mariposas);
  ASSERT_EQ(Registry().GetObjectsCount(PC_Mariposas), 16);
  // Positions follow the order of the names, which is what makes position 0 the same picture in
  // each run.
  EXPECT_TRUE(std::is_sorted(butterflies.begin(), butterflies.end(),
                             [](const Sprite& a, const Sprite& b) { return a.name() < b.name(); }));
  EXPECT_EQ(Registry().GetSprite(0, PC_Mariposas).name(), "pairs_of_cards/butterflies/admiral");
  EXPECT_EQ(Registry().GetSpriteByName("monarch", PC_Mariposas),
            Registry().GetSprite(8, PC_Mariposas));
  // The pictures come in the order asked for, not in that of the atlas.
  EXPECT_EQ(Registry().GetSpriteList({3, 1}, PC_Mariposas),
            (std::vector{butterflies[3], butterflies[1]}));
  EXPECT_NE(Registry().GetSprite(0, FN_Cards), butterflies[0]);
}

TEST_F(SpriteAtlasDatabaseTest, ARandomListNeverRepeatsAPicture) {
  const auto all = NamesOf(Registry().GetSpriteList(PC_Mariposas));
  for (int draw = 0; draw < 20; ++draw) {
    const auto drawn = Registry().GetRandomSpriteList(16, PC_Mariposas);
    // Sixteen are drawn out of sixteen, so a single repeat would leave at most fifteen names and
    // break the equality.
    EXPECT_EQ(NamesOf(drawn), all);
    EXPECT_TRUE(all.contains(Registry().GetRandomSprite(PC_Mariposas).name()));
  }
  EXPECT_EQ(Registry().GetRandomSpriteList(5, PC_Mariposas).size(), 5U);
}

// A straight line from 0.46 to 0.75, flat outside: for 0.5625 it gives 0.1025 / 0.29 = 0.3534,
// while 0.40 stays at 0 and 1.2 at 1.
TEST(AspectFactorTest, RisesEvenlyFromTheNarrowestPhoneToATablet) {
  for (const auto& [aspect, k] : std::vector<std::pair<float, float>>{
           {0.40f, 0}, {0.46f, 0}, {0.5625f, 0.3534f}, {0.75f, 1}, {1.2f, 1}}) {
    EXPECT_NEAR(AspectFactor(aspect), k, 1e-3) << aspect;
  }
  // 75 + 45 * 0.3534 is 90.9, and the whole part is taken, not the nearest number.
  EXPECT_EQ((ByAspect{75, 120}).WholeAt(AspectFactor(0.5625f)), 90);
}

TEST(ClockTextTest, MinutesKeepTwoDigitsAndGrowPastThem) {
  // 75 seconds are 1 minute and 15; 6000 are 100 minutes, which take a third digit instead of
  // starting over.
  for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
           {0, "00:00"}, {9, "00:09"}, {75, "01:15"}, {600, "10:00"}, {6000, "100:00"}}) {
    EXPECT_EQ(ClockText(seconds), text);
  }
}

}  // namespace
}  // namespace recollect
