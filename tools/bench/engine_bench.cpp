// What a frame costs on a screen of 300 nodes. The aims: 0.3 ms for update, layout and the draw
// list with 24 of them moving, and 300 times real time when nothing is drawn.

#include <benchmark/benchmark.h>

#include "engine/button.h"
#include "engine/grid_layout.h"
#include "engine/image.h"
#include "engine/shape.h"
#include "engine/text.h"
#include "host/headless/simulator.h"

namespace recollect {
namespace {

using Output = ImageDisplay::Output;

constexpr int kCards = 75;  // Of four nodes each.
constexpr int kMovingCards = 24;

// Makes four nodes: the card, its face, and the picture and label on the face. 75 cards give the
// 300 nodes, beside the root and the board.
void AddCard(Node& board, int number, bool moving) {
  Node& card = board.AddChild("Card_" + std::to_string(number));
  card.Add<Shape>(Rgb(0x37309A), 10);
  auto& button = card.Add<Button>();
  Node& face = card.AddChild("Face").Fill({.bottom = 4});
  button.SetTinted(face.Add<Shape>(Rgb(0x4F46C8), 10));
  face.AddChild("Picture").DockTop(28).Add<Image>(Sprite("brand/icon"));
  face.AddChild("Label").DockBottom(20).Add<Text>(TextStyle{.size = 14, .color = Rgb(0xFFFFFF)},
                                                  std::to_string(number));
  // The tween comes back to full size before it loops, so the card keeps moving however many
  // frames are run.
  if (moving) button.StartTween().Scale(card, 0.8f, 0.4f).Scale(card, 1, 0.4f).Loop();
}

void AddBoard(Node& root, int movingCards) {
  root.Add<Shape>(Rgb(0xFFF8EE));
  Node& board = root.AddChild("Board");
  board.Add<GridLayout>(Grid{.columns = 7, .cellSize = {48, 54}, .spacing = {4, 4}});
  for (int number = 0; number < kCards; ++number) {
    // Every third card moves, which spreads the motion over the board: for 24, cards 0, 3 and so
    // on up to 69. Only 25 numbers below 75 divide by three, so asking for more than 25 adds none.
    AddCard(board, number, number % 3 == 0 && number / 3 < movingCards);
  }
}

void Frame(benchmark::State& state, int movingCards, Output output, Vec2 size = {450, 800}) {
  const auto assemble = [&](HeadlessHost& host, Engine& engine) {
    host.display().output = output;
    engine.scenes().Add("Board", [&](Node& root) { AddBoard(root, movingCards); });
  };
  Simulator simulator(assemble, {.size = size});
  // A second passes before the timing starts, so that building the scene is not counted.
  simulator.Step(1);
  const int drawnBefore = simulator.host().display().framesDrawn;
  for ([[maybe_unused]] auto each : state) simulator.StepFrames();

  using benchmark::Counter;
  const auto frames = static_cast<double>(state.iterations());
  state.counters["drawn"] = (simulator.host().display().framesDrawn - drawnBefore) / frames;
  // kIsRate divides by the time measured, so this says how many times faster than real time the
  // game runs: at 60 frames a second, 6000 frames in 0.5 seconds give 200.
  state.counters["game_seconds"] = Counter(frames / Simulator::kFramesPerSecond, Counter::kIsRate);
}

void Boot(benchmark::State& state) {
  for ([[maybe_unused]] auto each : state) {
    // The simulator is a temporary, so making, launching and destroying it are all timed.
    Simulator([](HeadlessHost&, Engine& engine) {
      engine.scenes().Add("Board", [](Node& root) { AddBoard(root, 0); });
    }).Launch();
  }
}

constexpr auto kUnit = benchmark::kMicrosecond;
BENCHMARK_CAPTURE(Frame, MovingWithDrawList, kMovingCards, Output::Lists)->Unit(kUnit);
BENCHMARK_CAPTURE(Frame, MovingUnseen, kMovingCards, Output::Nothing)->Unit(kUnit);
BENCHMARK_CAPTURE(Frame, Still, 0, Output::Pixels)->Unit(kUnit);
BENCHMARK_CAPTURE(Frame, MovingPainted, kMovingCards, Output::Pixels)->Unit(kUnit);
// Twice the width and height of MovingPainted, so four times the area with the same cards.
BENCHMARK_CAPTURE(Frame, MovingPaintedDense, kMovingCards, Output::Pixels, {900, 1600})
    ->Unit(kUnit);
BENCHMARK(Boot)->Unit(kUnit);

}  // namespace
}  // namespace recollect
