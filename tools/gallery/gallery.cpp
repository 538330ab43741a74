/*
 * Builds one scrolling column of sample widgets under the node it is given. BuildGallery sets up
 * the containers first, then hands the list to the text and control helpers and a grid inside it
 * to the sample helper. The helpers return nothing and share only the palette below; all they make
 * hangs from the node passed in.
 */
#include "gallery/gallery.h"

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/grid_layout.h"
#include "engine/image.h"
#include "engine/list_layout.h"
#include "engine/particles.h"
#include "engine/scroll_view.h"
#include "engine/shape.h"
#include "engine/slider.h"
#include "engine/text.h"

namespace recollect {
namespace {

constexpr Color kInk = Rgb(0x23204A);
constexpr Color kMain = Rgb(0x4F46C8);
constexpr Color kGold = Rgb(0xFFC247);

void AddTexts(Node& list) {
  // Every style gets the ink colour here, so the calls below leave colour out.
  const auto add = [&](const char* name, float height, const TextStyle& style, const char* text) {
    list.AddChild(name).SetHeight(height).Add<Text>(style.Colored(kInk), text);
  };
  add("Title", 40, {.size = 30}, "Ёлки, йога и Щука");
  add("Wrapped", 60, {.size = 14, .align = anchor::kLeft},
      "Съешь же ещё этих <color=#C93434FF>мягких</color> французских булок, да выпей чаю. "
      "Äußerst große Übung: ¿Cuántos años? 1Il 0O");
  // At size 40 this line cannot fit a row 24 high, and it may not wrap, so it has to shrink,
  // though never below 10.
  add("Fitted", 24, {.size = 40, .minSize = 10, .wraps = false}, "Ежедневное испытание памяти");
  add("Code", 24, {.size = 18, .font = Font::Code}, "0O-1Il-Код");
}

void AddSamples(Node& grid) {
  const auto shape = [&](const char* name, float radius) -> Shape& {
    return grid.AddChild(name).Add<Shape>(kMain, radius);
  };
  const auto image = [&](const char* name, const char* sprite = "brand/icon") -> Image& {
    return grid.AddChild(name).Add<Image>(Sprite(sprite));
  };
  // Takes the base Graphic so that shapes and images share it; an amount of 0.7 leaves a gap that
  // shows which way the fill runs.
  const auto fill = [](Graphic& graphic, FillMode mode) {
    graphic.SetFillMode(mode);
    graphic.SetFillAmount(0.7f);
  };
  shape("Card", 16);
  shape("Disc", kRound);
  shape("Frame", 12).SetOutline(2);
  fill(shape("Ring", kRound).SetOutline(8), FillMode::Radial);
  // The label is a child, so it shows whether rotation, scale and opacity carry down.
  Node& turned = shape("Turned", 8).node().SetRotation(20).SetScale(0.9f).SetOpacity(0.6f);
  turned.AddChild("Label").Add<Text>(TextStyle{.size = 18, .color = Rgb(0xFFFFFF)}, "Ура");
  image("Picture");
  image("Grey").SetGreyscale(true);
  image("Tinted", "icons/home").SetColor(kMain);
  fill(image("Swept"), FillMode::Radial);
  fill(image("Filled"), FillMode::FromLeft);
  image("Sliced").SetSlices(0.3f, 10);
  image("Tiled").SetTiles({20, 20});
  image("Tilted").node().SetRotation(-12).SetScale(0.8f);
  Node& sparks = grid.AddChild("Sparks").Centre({56, 56});
  sparks.Add<Canvas>(1);
  sparks.Add<Particles>(Emitter{.lifetime = 60, .speed = 0, .gravity = 0, .colors = {kGold, kMain}})
      .Play();
}

void AddControls(Node& list) {
  Node& track = list.AddChild("Slider").SetHeight(12);
  track.Add<Shape>(kMain.WithAlpha(0.2f), kRound);
  Node& fill = track.AddChild("Fill");
  fill.Add<Shape>(kMain, kRound);
  auto& slider = track.Add<Slider>(fill);
  slider.SetValue(0.3f);

  Node& lip = list.AddChild("PressMore").SetHeight(52);
  lip.Add<Shape>(kGold.Darkened(0.85f), 16);
  // The face stops 4 short of the bottom: 48 of the 52 are gold, and the darker lip shows beneath.
  Node& face = lip.AddChild("Face").Fill({.bottom = 4});
  // The captured `slider` is a reference to the component on the track, so the handler does not
  // depend on a local of this function.
  lip.Add<Button>().SetTinted(face.Add<Shape>(kGold, 16)).OnTap(slider, [&] {
    slider.SetValue(1);
  });
  face.AddChild("Label").Add<Text>(TextStyle{.size = 20, .color = kInk}, "Дальше");
}

}  // namespace

void BuildGallery(Node& root) {
  root.Add<Shape>(Rgb(0xFFF8EE));
  Node& view = root.AddChild("View").Fill(Insets::All(16));
  Node& list = view.AddChild("List").DockTop(0);
  list.Add<ListLayout>(List{.spacing = 12, .fitsContent = true});
  view.Add<ScrollView>(list);

  AddTexts(list);
  AddControls(list);
  // Fourteen samples in five columns make three rows: 3 * 56 + 2 * 10 = 188, within 200. A
  // sixteenth sample would start a fourth row and need 254.
  Node& grid = list.AddChild("Samples").SetHeight(200);
  grid.Add<GridLayout>(Grid{.columns = 5, .cellSize = {56, 56}, .spacing = {10, 10}});
  AddSamples(grid);
  list.AddChild("Logo").SetHeight(200).Add<Image>(Sprite("brand/logo"));
}

}  // namespace recollect
