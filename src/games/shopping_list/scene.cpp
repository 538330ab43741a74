/*
 * Assembles the room, the four views, the three fades and the tutorial, and hands the manager
 * references to what it controls. The manager merely shows a fade; the fade's clip then calls the
 * manager back at set times and hides itself. Taps on answers and slots go to the manager as well,
 * which decides whether they count.
 */
#include "games/shopping_list/scene.h"

#include <algorithm>
#include <cmath>

#include "engine/grid_layout.h"
#include "engine/pointer_target.h"
#include "games/common/game_screen.h"
#include "games/common/sprite_atlas_database.h"
#include "games/shopping_list/manager.h"
#include "games/shopping_list/tutorial.h"

namespace recollect {
namespace {

constexpr float kFloorHeight = 72;
// Sums that can be done in the head.
constexpr int kSmallestOperand = 2;
constexpr int kLargestOperand = 20;
constexpr int kShelves = 5;
constexpr float kShopScale = 0.8f;
// The shop shrinks to this scale at the end.
constexpr float kShopEndScale = 0.55f;
/// One stripe of the awning, in the shop's own units: its width is a whole number of these.
constexpr float kShopWidthStep = 28;
constexpr float kWidestShop = 16 * kShopWidthStep;

// A blue fade lets the last view be seen for a moment, covers it, and clears again.
constexpr Color kFadeColor = Rgb(0xBFE3F7);
constexpr float kFadeBegins = 0.25f;
constexpr float kFadeCovers = 0.5f;
constexpr float kFadeNearlyClear = 0.7f;
constexpr float kFadeEnds = 0.75f;

// Clear until 0.25 s, opaque at 0.5 s and clear again at 0.75 s, when it hides itself. The clip is
// returned so that the caller can add the events that set this fade apart; they must come before
// the hiding.
Clip& AddBlueFade(Node& front, std::string name, Ref<Node>& field) {
  Node& fade = AddShape(front, std::move(name), kFadeColor).node().Hide();
  fade.Add<PointerTarget>(Catch::Drawn);
  field = fade;
  return fade.Add<Animator>()
      .AddDefaultClip("Fade")
      .Curve("", Property::Opacity, {{kFadeBegins, 0}, {kFadeCovers, 1}, {kFadeEnds, 0}})
      .At(kFadeEnds, fade, &Node::Hide);
}

// The views change at 0.5 s, when the fade is opaque and the change cannot be seen. The list's
// countdown starts separately at 0.7 s, so the time to memorize is not spent behind the fade, and
// it must follow `SetListLayer`, which shows the list and the full time.
void AddBlueFades(Node& front, SL_GameManager& manager) {
  AddBlueFade(front, "Bluefade", manager.Bluefade)
      .At(kFadeCovers, manager, &SL_GameManager::SetListLayer)
      .At(kFadeNearlyClear, manager, &SL_GameManager::StartShowTime);
  AddBlueFade(front, "Bluefade2", manager.Bluefade2)
      .At(kFadeCovers, manager, &SL_GameManager::SetShopLayer);
  AddBlueFade(front, "Bluefade3", manager.Bluefade3)
      .At(kFadeCovers, manager, &SL_GameManager::SetDistractorLayer);
}

Node& AddGetReady(Node& front) {
  Node& view = front.AddChild("GetReady").Fill(kPlayInsets);
  AddImage(view, "Bag", Sprite("shopping_list/bag"))
      .node()
      .Centre({200, 200}, {0, 70})
      .Add<Animator>()
      .AddDefaultClip("Hop")
      .Curve("", Property::OffsetY, {{0, 0}, {0.3f, 16, Ease::OutQuad}, {0.6f, 0, Ease::InQuad}})
      .Looping();
  AddLabel(view, "GetReadyText", "TC_getready", type::kFigure.Sized(34))
      .node()
      .Centre({280, 90}, {0, -85});
  return view;
}

void AddDistractor(Node& front, SL_GameManager& manager) {
  Node& view = front.AddChild("Distractor").Centre({280, 420}, {0, -20}).Hide();
  manager.DistractorLayer = view;
  // Replaces the manager's much wider default range. With operands from 2 to 20, sums reach at
  // most 40, differences run from 0 to 18, and no operand needs brackets.
  manager.botLimit_ = kSmallestOperand;
  manager.topLimit_ = kLargestOperand;
  AddImage(view, "Till", Sprite("shopping_list/till"))
      .node()
      .Place(anchor::kTop, {0, 0}, {150, 124});
  Node& card = AddCard(view, "Sum").DockTop(96, {.top = 121});
  manager.Question_ = AddText(card, "Question", type::kFigure.OnOneLine());
  manager.Question_->node().Fill({kMargin, kMargin, 0, kLip});

  Node& answers = view.AddChild("Answers").DockBottom(180);
  // Two columns of 133 with a gap of 14 fill the view's width of 280, and two rows of 83 with the
  // same gap fill the height of 180.
  answers.Add<GridLayout>(Grid{.columns = 2, .cellSize = {133, 83}, .spacing = {14, 14}});
  for (int i = 0; i < kSumAnswers; ++i) {
    SL_DistractorAnswer& answer = AddDistractorAnswer(answers, "Answer_" + std::to_string(i + 1));
    answer.button_->OnTap(manager, [&manager, &answer] { manager.PressAnswer(answer); });
    manager.answers_[i] = answer;
  }
}

void AddShop(const GameScreen& screen, SL_GameManager& manager) {
  Node& shop = screen.board.Centre({0, 0});
  shop.parent()->Add<CustomLayout>([shop = Ref<Node>(shop)](Vec2 playArea) {
    // The shop is drawn at 0.8 of its size, so in its own units the room is larger. A play area
    // 320 wide gives 400, rounded down to 14 stripes or 392; one 360 wide gives 450 and reaches
    // the limit of 448.
    const Vec2 room = playArea / kShopScale;
    shop->SetSize(
        {std::min(std::floor(room.x / kShopWidthStep) * kShopWidthStep, kWidestShop), room.y});
  });
  manager.ShopLayer = shop;
  // Five shelves of three slots make the 15 that `kShelfSlots` promises; `CreateLevel` indexes
  // that many, so the numbers must change together.
  manager.slots_ = AddShelves(shop, kShelves, "Slot_");
  for (const auto& slot : manager.slots_) {
    slot->button_->OnTap(manager, [&manager, slot] { manager.OnItemPressed(*slot); });
  }

  screen.AnimateAtEnd(kPanelPath, Property::Scale, {{0, kShopScale}, {0.8f, kShopEndScale}});
}

}  // namespace

void BuildShoppingListScene(Node& root) {
  // The products take their pictures from this atlas when a level is dealt.
  AddAtlases(root, {SpriteAtlasType::SL_Items});
  auto& manager = AddManager<SL_GameManager>(root);
  const GameScreen screen = AddGameScreen(root, manager);

  AddShopRoom(screen.setting.node(), kFloorHeight);
  manager.getReadyLayer_ = AddGetReady(screen.front);
  manager.ListLayer = screen.front.AddChild("List").Fill(kPlayInsets).Hide();
  manager.list_ = AddPaperList(*manager.ListLayer);
  AddDistractor(screen.front, manager);
  // Unlike the list and the sum, the shop is not hidden as it is built; the manager's `Countdown`
  // hides it when a level starts.
  AddShop(screen, manager);
  // Added to `front` after the views that the fades have to cover.
  AddBlueFades(screen.front, manager);

  AddShoppingTutorial(screen.tutorial);
}

}  // namespace recollect
