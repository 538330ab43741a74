/*
 * Draws small scenes on a 200 by 200 screen and checks the resulting pixels, either against values
 * worked out by hand or against a second renderer that starts from nothing. The fixture keeps one
 * renderer for the whole test, so each Draw follows on the picture before it, and the tests of
 * drafts and partial repainting depend on that order. Helpers build centred items and measure
 * brightness from the blue channel, which is enough for white on black. The last parts test the
 * painter's ink ranges and the bitmap cache directly.
 */
#include "host/painting/renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <thread>

#include "host/painting/blend.h"
#include "host/painting/painter.h"
#include "host/painting/typeface.h"

namespace recollect {
namespace {

constexpr Vec2 kScreen{200, 200};
constexpr float kPi = std::numbers::pi_v<float>;

/// A white item whose centre is that of the screen.
DrawItem Item(decltype(DrawItem::what) what, Vec2 size, float radians = 0, Vec2 scale = {1, 1}) {
  const Vec2 x{std::cos(radians), std::sin(radians)};
  // The shift by half the size applies first, so turning and scaling happen about the item's
  // middle. Unturned and unscaled, an item of 80 by 80 covers 60 to 140 both ways.
  const Transform turn{x * scale.x, Vec2{-x.y, x.x} * scale.y, kScreen / 2.0f};
  return {turn * Transform{.origin = -size / 2.0f}, size, {}, Rect::Between({0, 0}, kScreen), what};
}

DrawItem Line(std::string_view text, float fontSize, float scale = 1) {
  // The width is measured for a font size of 1 and then multiplied, and the box is one font size
  // high.
  const Vec2 size = Vec2{Typeface::Of(Font::Body).Width(text), 1} * fontSize;
  return Item(DrawText{text, Font::Body, fontSize}, size, 0, {scale, scale});
}

/// The same items, painted as though none hid anything: what leaving out the hidden must match.
std::vector<DrawItem> Unhidden(std::vector<DrawItem> items) {
  // With no opaque area declared, the renderer has no grounds to skip what lies beneath an item.
  for (DrawItem& item : items) item.opaque = {};
  return items;
}

class RendererTest : public testing::Test {
 protected:
  void Draw(std::vector<DrawItem> items, Color backdrop = Rgb(0)) {
    renderer.Draw({backdrop, std::move(items)}, kScreen);
  }
  int Blue(int x, int y) const { return static_cast<int>(renderer.picture().Row(y)[x] & 0xFF); }

  /// How many pixels' worth of white there is.
  float Ink() const {
    // A float holds these sums exactly: a fully white screen adds up to 40,000 times 255, or
    // 10,200,000, below the 16,777,216 up to which floats hold each whole number.
    float sum = 0;
    for (const Pixel pixel : renderer.picture().pixels) sum += static_cast<float>(pixel & 0xFF);
    return sum / 255;
  }

  Rect InkBounds() const {
    // The bounds start inside out, so the first inked pixel sets both corners. Pixels fainter than
    // 64 are taken for soft edges and ignored. A lone pixel at (10, 20) gives bounds from (10, 20)
    // to (11, 21).
    Vec2 low = kScreen;
    Vec2 high{0, 0};
    for (int y = 0; y < renderer.picture().height; ++y) {
      for (int x = 0; x < renderer.picture().width; ++x) {
        if (Blue(x, y) < 64) continue;
        low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
        high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
      }
    }
    return Rect::Between(low, high);
  }

  // Takes a plain function pointer, so the lambdas passed in cannot capture. The name is the same
  // each time, so a second call in one test replaces the first picture.
  void AddPicture(int side, Pixel (*paint)(int x, int y)) {
    Bitmap picture(side, side);
    for (int i = 0; i < side * side; ++i) picture.pixels[i] = paint(i % side, i / side);
    assets.AddPicture("test", std::move(picture));
  }

  // Declared before the renderer, which is constructed from it.
  BundledAssets assets;
  Renderer renderer{assets};
};

TEST_F(RendererTest, ShapesCoverTheirTrueAreaUnderAnyTransform) {
  // Four corners of radius r lose (4 - pi) r² between them, about 343 for 20. The huge radius must
  // be cut to half the side, 40, giving a circle. An outline of 6 leaves the ring between radii 40
  // and 34, and a sweep scales the area by its fraction of a turn.
  const struct {
    DrawShape shape;
    float area;
  } cases[] = {
      {{}, 6400},
      {{.cornerRadius = 20}, 6400 - (4 - kPi) * 400},
      {{.cornerRadius = 1e6f}, kPi * 1600},
      {{.cornerRadius = 40, .outline = 6}, kPi * (1600 - 34 * 34)},
      {{.cornerRadius = 40, .sweep = 0.3f}, 0.3f * kPi * 1600},
      {{.cornerRadius = 40, .outline = 6, .sweep = 0.9f}, 0.9f * kPi * (1600 - 34 * 34)},
      {{.sweep = 0}, 0},
  };
  for (const auto& [shape, area] : cases) {
    // The largest square, 120 a side, has a diagonal just under 170 and stays on the screen at any
    // angle. The negative scale mirrors the shape, hence the absolute value below. For an area of
    // 0 the tolerance is 0 as well.
    for (const auto& [radians, scale] :
         {std::pair{0.0f, Vec2{1, 1}}, {0.4f, Vec2{1.5f, 1.5f}}, {2.0f, Vec2{-0.5f, 1.5f}}}) {
      Draw({Item(shape, {80, 80}, radians, scale)});
      EXPECT_NEAR(Ink() / std::abs(scale.x * scale.y), area, area / 100) << radians;
    }
  }
}

TEST_F(RendererTest, ASweepRunsClockwiseFromTwelveWithSmoothEdgesAndNoSeam) {
  // Seven eighths of a turn leave out the last eighth before twelve, where (90, 70) lies. The row
  // and the column below cross the six and three o'clock directions; at half opacity a pixel
  // painted twice or missed there would not be 128. Pixel (80, 80) sits on the slanting edge and
  // is half covered, hence about 64.
  DrawItem pie = Item(DrawShape{.cornerRadius = 50, .sweep = 0.875f}, {100, 100});
  pie.color.a = 0.5f;
  Draw({pie});
  EXPECT_EQ(Blue(90, 70), 0);
  for (int x = 70; x < 130; ++x) EXPECT_EQ(Blue(x, 120), 128) << x;
  for (int y = 70; y < 130; ++y) EXPECT_EQ(Blue(110, y), 128) << y;
  EXPECT_NEAR(Blue(80, 80), 64, 8);
}

TEST_F(RendererTest, BoxesAndTilesMeetWithoutASeamAndAreClipped) {
  AddPicture(8, [](int, int) { return kWhite; });
  for (const auto& what : {decltype(DrawItem::what)(DrawShape{}), {DrawSprite{"test"}}}) {
    std::vector<DrawItem> tiles;
    // Edges fall at 9.5, 22, 34.5 and so on, so every other one splits a pixel. Blending two
    // halves of a 0.2 tile one after the other would give about 48 there instead of 51. The clip
    // leaves 10 rows of 200 pixels, and 2000 times 0.2 is the 400 expected.
    for (float x = -3; x < kScreen.x; x += 12.5f) {
      tiles.push_back({{.origin = {x, 0}}, {12.5f, 200}, {1, 1, 1, 0.2f}, {0, 50, 200, 10}, what});
    }
    Draw(tiles);
    for (int x = 0; x < 200; ++x) ASSERT_EQ(Blue(x, 55), 51) << x;
    EXPECT_FLOAT_EQ(Ink(), 400);
  }
}

TEST_F(RendererTest, ShrunkPicturesNeitherAliasNorDarkenAtTheirEdges) {
  // The finest stripes there are: unfiltered, they would swing from 0 to 255.
  AddPicture(250, [](int x, int) { return x % 2 ? kWhite : 0; });
  for (const float side : {17.0f, 48.0f, 61.0f}) {
    Draw({Item(DrawSprite{"test"}, {side, side})});
    for (int x = 94; x < 106; ++x) EXPECT_NEAR(Blue(x, 100), 128, 40) << side;
    // The stripes are white or fully transparent, so over white they must change nothing. Any loss
    // of ink would mean that transparent black had leaked into the colour.
    Draw({Item(DrawSprite{"test"}, {side, side}, 0.3f)}, Rgb(0xFFFFFF));
    EXPECT_FLOAT_EQ(Ink(), 200 * 200);
  }
}

TEST_F(RendererTest, PicturesArePickedFromTintedGreyedAndReplaced) {
  AddPicture(16, [](int, int y) { return y < 8 ? 0xFF00FF00 : 0xFFFF00FF; });
  // Returns the pixel at the middle of the screen, deep inside the chosen half and away from the
  // border between the colours.
  const auto centreOf = [&](const DrawSprite& sprite, Color tint = {}) {
    DrawItem item = Item(sprite, {50, 50});
    item.color = tint;
    Draw({item});
    return renderer.picture().Row(100)[100];
  };
  // The source rectangle is in fractions of the picture, here its lower, magenta half. Tinting
  // multiplies channel by channel, so FF00FF by 804020 gives 800020.
  EXPECT_EQ(centreOf({"test", {0, 0.5f, 1, 0.5f}}, Rgb(0x804020)), 0xFF800020);
  EXPECT_EQ(centreOf({"test", {0, 0, 1, 0.5f}, true}), 0xFF959595);
  EXPECT_EQ(centreOf({"test", {0, 0, 1, 0.5f}}), 0xFF00FF00);
  // Same name, new pixels: a copy kept from the earlier draws must not be used again.
  AddPicture(16, [](int, int) { return kWhite; });
  EXPECT_EQ(centreOf({"test", {0, 0, 1, 0.5f}}), kWhite);
}

TEST_F(RendererTest, TextFillsItsMeasuredBoxWithCapitalsCentred) {
  for (const float fontSize : {11.3f, 14.0f, 16.8f, 19.4f}) {
    const DrawItem line = Line("HILL ПЕНЬ THEME", fontSize);
    // The empty frame keeps a line from directly following one of another size, which the renderer
    // may answer with a draft.
    Draw({});
    Draw({line});
    const Rect ink = InkBounds();
    // The ink is narrower than the measured width by about 0.13 of the font size, which is 1.8
    // pixels at size 14.
    EXPECT_NEAR(ink.width, line.size.x - 0.13f * fontSize, 2) << fontSize;
    EXPECT_NEAR(ink.Centre().x, 100, 1.01f) << fontSize;
    EXPECT_NEAR(ink.Centre().y, 100, 1.01f) << fontSize;
  }
}

TEST_F(RendererTest, TextIsADraftOnlyWhileItsSizeChanges) {
  Draw({Line("Level", 20, 1.1f)});
  // Copied, because the next Draw paints over the renderer's picture.
  const std::vector<Pixel> sharp = renderer.picture().pixels;
  Draw({Line("Level", 20)});
  Draw({Line("Level", 20, 1.1f)});
  EXPECT_TRUE(renderer.IsDraft());

  // The list is the same as in the frame before, yet the renderer must still repaint to replace
  // the draft with sharp text.
  Draw({Line("Level", 20, 1.1f)});
  EXPECT_FALSE(renderer.IsDraft());
  EXPECT_TRUE(renderer.picture().pixels == sharp);
}

TEST_F(RendererTest, RepaintingOnlyWhatChangedGivesTheSamePicture) {
  // Shades that change with every pixel show a sample read from the wrong point.
  AddPicture(16, [](int x, int y) {
    return x < 8 ? 0xFF000000 | (x * 17) << 16 | (y * 17) << 8 | (x + y) * 8 : 0x80800000;
  });
  // The fixed seed gives the same numbers on each run, so a failing frame can be reproduced.
  std::mt19937 random(1);
  std::vector<DrawItem> items;
  for (int frame = 0; frame < 200; ++frame) {
    const auto angle = static_cast<float>(random() % 3);
    // Opaque boxes hide what lies beneath them, but not in their corners.
    const std::array kinds{Item(DrawShape{9, 3}, {41, 30}, angle), Item(DrawShape{12}, {90, 70}),
                           Item(DrawSprite{"test"}, {25, 25}, angle),
                           Item(DrawSprite{"test"}, {130, 70}, angle), Line("Йg", 30)};
    const std::size_t kind = random() % kinds.size();
    DrawItem item = kinds[kind];
    // Replaces the centred position while keeping the turn. Origins run from -20 to 199.9 in
    // tenths of a pixel, so items also hang over the screen's edges.
    item.transform.origin = Vec2{random() % 2200, random() % 2200} / 10.0f - 20.0f;
    item.color = Rgb(random()).WithAlpha(random() % 2 ? 0.7f : 1);
    // What the rounded box paints opaquely, less its corners, when it is.
    if (kind == 1 && item.color.a >= 1) item.opaque = OpaqueArea::Rounded({0, 0, 90, 70}, {12, 12});
    const auto place = items.begin() + static_cast<int>(random() % (items.size() + 1));
    // At the end of the list there is no item to replace, erase or swap, so the step is forced to
    // an insertion. That also covers an empty list.
    switch (place == items.end() ? 0 : random() % 4) {
      case 0: items.insert(place, item); break;
      case 1: *place = item; break;
      case 2: items.erase(place); break;
      default: std::swap(*place, items.front());
    }
    Draw(items);
    // Having no earlier picture, this renderer must paint everything, which makes it the reference
    // for the partial repaint.
    Renderer fresh(assets);
    fresh.Draw({Rgb(0), Unhidden(items)}, kScreen);
    const auto& pixels = fresh.picture().pixels;
    const auto differs =
        std::mismatch(pixels.begin(), pixels.end(), renderer.picture().pixels.begin());
    if (differs.first != pixels.end()) {
      FAIL() << "frame " << frame << ", pixel " << differs.first - pixels.begin();
    }
  }
  // Drawing an unchanged list again must report no repainted areas.
  EXPECT_TRUE(renderer.Draw({Rgb(0), items}, kScreen).empty());
}

TEST_F(RendererTest, WhatAnOpaqueBoxHidesIsLeftOutButNotAroundItsCorners) {
  AddPicture(16, [](int x, int y) { return 0xFF000000 | (x * 17) << 16 | (y * 17) << 8; });
  DrawItem cover = Item(DrawShape{40}, {180, 180});
  cover.color = Rgb(0x336699);
  cover.opaque = OpaqueArea::Rounded({0, 0, 180, 180}, {40, 40});
  // Beneath the middle, and where a corner is rounded off, inside the box's bounds.
  for (const Vec2 centre : {Vec2{100, 100}, Vec2{19, 19}, Vec2{181, 181}}) {
    std::vector<DrawItem> items{Item(DrawSprite{"test"}, {8, 8}), cover};
    for (int frame = 0; frame < 4; ++frame) {
      // Moving 0.3 of a pixel per frame changes the lower item each time, so the renderer has to
      // decide afresh what to repaint.
      items[0].transform.origin = centre - 4.0f + Vec2{frame * 0.3f, 0};
      Draw(items);
      Renderer fresh(assets);
      fresh.Draw({Rgb(0), Unhidden(items)}, kScreen);
      EXPECT_TRUE(fresh.picture().pixels == renderer.picture().pixels) << centre.x << ", " << frame;
    }
  }
}

TEST(PainterTest, APictureThatKnowsItsInkPaintsAsOneThatIsSearched) {
  // Blank rows, ink that starts late or ends early, a gap, and ink in only one of two rows.
  Bitmap searched(12, 10);
  for (int y = 0; y < searched.height; ++y) {
    for (int x = 0; x < searched.width; ++x) {
      // Rows 0, 4 and 8 are blank. Row 7, for example, has ink from column 3 to 10 with a gap at
      // 6.
      const bool inked = y % 4 != 0 && x >= y / 2 && x < 12 - y % 3 && !(x == 6 && y > 5);
      searched.Row(y)[x] =
          inked ? Faded(0xFF000000 | (x * 20) << 16 | (y * 25) << 8, 120 + x * 10) : 0;
    }
  }
  Bitmap measured = searched;
  MeasureInk(measured);
  ASSERT_EQ(measured.ink.size(), 10U);
  // A blank row is marked by a range whose start lies beyond its end.
  EXPECT_GT(measured.ink[0].first, measured.ink[0].end);
  for (const float scale : {0.6f, 1.0f, 2.3f}) {
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{0.3f, 0.7f}, Vec2{-3.6f, 2.45f}}) {
      Bitmap painted[2] = {Bitmap(40, 40), Bitmap(40, 40)};
      // The three paintings below cover the whole target without overlapping. At scale 2.3 and no
      // offset the picture spans 5 to 32.6 across and 5 to 28 down, so the cuts at column 9 and
      // row 17 run through it.
      const Rect reach = Rect::Between({0, 0}, {40, 40});
      for (int i = 0; i < 2; ++i) {
        std::fill(painted[i].pixels.begin(), painted[i].pixels.end(), 0xFF204060);
        const Stamp stamp{.transform = {{scale, 0}, {0, scale}, offset + 5.0f},
                          .size = {12, 10},
                          .color = Rgb(0xFFFFFF),
                          .bitmap = i == 0 ? &searched : &measured,
                          .piece = Rect::Between({0, 0}, {12, 10})};
        // Rows painted in pieces start their samples where the whole would.
        Paint(painted[i], Rect::Between({0, 0}, {40, 17}), stamp, reach);
        Paint(painted[i], Rect::Between({9, 17}, {40, 40}), stamp, reach);
        Paint(painted[i], Rect::Between({0, 17}, {9, 40}), stamp, reach);
      }
      EXPECT_TRUE(painted[0].pixels == painted[1].pixels) << scale << " at " << offset.x;
    }
  }
}

TEST_F(RendererTest, ChangesFarApartArePaintedWithoutWhatLiesBetween) {
  const auto box = [](Vec2 centre) {
    DrawItem item = Item(DrawShape{}, {10, 10});
    item.transform.origin += centre - kScreen / 2.0f;
    return item;
  };
  // Covers the screen and never changes, so it must not cause a full repaint when the boxes above
  // it move.
  const DrawItem ground = Item(DrawShape{}, kScreen);
  // Two boxes that move a little, and one that jumps from one corner to the other.
  const std::pair<std::vector<DrawItem>, std::vector<DrawItem>> frames[] = {
      {{ground, box({20, 20}), box({180, 180})}, {ground, box({20.5f, 20}), box({180, 179.5f})}},
      {{ground, box({20, 20})}, {ground, box({180, 180})}},
  };
  for (const auto& [before, after] : frames) {
    Draw(before);
    const std::vector<Rect> painted = renderer.Draw({Rgb(0), after}, kScreen);
    // In the second case these are the place the box left and the place it reached. One rectangle
    // around both would take in most of the screen.
    ASSERT_EQ(painted.size(), 2U);
    for (const Rect& rect : painted) EXPECT_LT(rect.width * rect.height, 20 * 20);
    EXPECT_TRUE(painted[0].Intersection(painted[1]).IsEmpty());
  }
}

TEST_F(RendererTest, PreparedPicturesAreReadyForTheirFirstFrameAndLookTheSame) {
  const auto placed = [](std::string_view name, Vec2 size, Vec2 centre, bool grey = false) {
    DrawItem item = Item(DrawSprite{.name = name, .greyscale = grey}, size);
    item.transform.origin += centre - kScreen / 2.0f;
    return item;
  };
  const DrawList list{Rgb(0x204060),
                      {placed("cooking_pizza/dough", {150, 150}, {80, 80}),
                       placed("cooking_pizza/dough", {40, 40}, {170, 30}),
                       placed("icons/home", {30, 30}, {30, 170}, true),
                       placed("icons/help", {80, 80}, {150, 150})}};
  renderer.Prepare(list);
  // Preparation goes on in the background. The wait gives up after about 5 seconds, so a stall
  // fails the checks below instead of hanging the test.
  for (int wait = 0; renderer.IsPreparing() && wait < 1000; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  renderer.Draw(list, kScreen);
  // Only the grey copy is made from the prepared one as the frame is painted.
  EXPECT_EQ(renderer.picturesMadeInFrames(), 1);

  Renderer unprepared(assets);
  unprepared.Draw(list, kScreen);
  EXPECT_EQ(unprepared.picturesMadeInFrames(), 7);
  EXPECT_TRUE(renderer.picture().pixels == unprepared.picture().pixels);
}

TEST_F(RendererTest, DegenerateItemsAreHarmless) {
  AddPicture(1, [](int, int) { return kWhite; });
  using Limits = std::numeric_limits<float>;
  // These draws have no expected picture; they need only finish without a crash or a hang. The
  // text includes a byte that is not valid UTF-8.
  for (const float scale : {0.0f, 1e-9f, 1e-3f, 1e9f, Limits::infinity(), Limits::quiet_NaN()}) {
    Draw({Item(DrawShape{4}, {10, 10}, 1, {scale, 1}), Item(DrawShape{4}, {10, scale}),
          Item(DrawSprite{"test"}, {10, 10}, 0, {scale, scale}), Line("x\xFF", 10, scale)});
  }
  // An unknown picture, empty text and a lone space paint nothing, and whatever the previous frame
  // left must be gone too.
  Draw({Item(DrawSprite{"unknown"}, {10, 10}), Line("", 10), Line(" ", 10)});
  EXPECT_EQ(Ink(), 0);
}

TEST(BitmapCacheTest, DropsTheLeastRecentlyUsedBeyondItsBudget) {
  BitmapCache cache(100'000);
  // At 4 bytes a pixel each bitmap takes 40,000, so three exceed the budget of 100,000 and two
  // fit.
  for (const char* key : {"a", "b", "c"}) cache.Add(key, Bitmap(100, 100));
  // Looking up a counts as a use and leaves b as the oldest, though a was added first.
  cache.Find("a");
  cache.Trim();
  EXPECT_TRUE(cache.Find("a") && cache.Find("c"));
  EXPECT_FALSE(cache.Find("b"));
}

}  // namespace
}  // namespace recollect
