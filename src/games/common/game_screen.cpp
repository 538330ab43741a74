#include "games/common/game_screen.h"

#include <algorithm>
#include <cmath>

#include "daily/toast.h"
#include "engine/canvas.h"
#include "engine/pointer_target.h"
#include "engine/stage.h"
#include "games/common/board_fit.h"
#include "games/common/daily_intro.h"
#include "games/common/end_view.h"
#include "games/common/level_selector.h"
#include "games/common/round_banner.h"
#include "games/common/round_pips.h"

namespace recollect {
namespace {

constexpr float kPlayHeight = kCanvasHeight - kPlayInsets.top - kPlayInsets.bottom;
/// The space that the result leaves free.
constexpr Insets kAboveResult{8, 8, kHeaderHeight + 14, kEndViewHeight + 14};
constexpr float kAboveResultHeight = kCanvasHeight - kAboveResult.top - kAboveResult.bottom;

constexpr float kPanelLabelHeight = 38;
constexpr float kPanelLabelPadding = 16;
/// Within the narrowest screen, with its margins.
constexpr float kPanelLabelWidest = 275;

constexpr float kFadeSeconds = 0.18f;
/// The last move stays in view this long before the panels take over.
constexpr float kLookBeforePanels = 0.9f;

/// A hidden cover that, once shown, fades in after a delay, calls `covered`, and fades out again.
/// Until it can be seen it catches nothing, unless its reach is whole.
Node& AddFade(Node& parent, std::string name, float delay, Catch reach, LevelGame& manager,
              void (LevelGame::*covered)()) {
  Node& fade = parent.AddChild(std::move(name)).Hide();
  fade.Add<PointerTarget>(reach);
  AddBackground(fade);
  const float turn = delay + kFadeSeconds;
  fade.Add<Animator>()
      .AddDefaultClip("Fade")
      .Curve("", Property::Opacity, {{delay, 0}, {turn, 1}, {turn + kFadeSeconds, 0}})
      .At(turn, manager, covered)
      .At(turn + kFadeSeconds, fade, &Node::Hide);
  return fade;
}

/// The level's name, where the header was: the picture does without it.
Text& AddPanelLabel(Node& panel) {
  const float fromTop = (kHeaderHeight - kPanelLabelHeight) / 2;
  Node& pill = AddShape(panel, "LevelLabel", palette::kWhite, kRound)
                   .node()
                   .Place(anchor::kTop, {0, -fromTop}, {kPanelLabelWidest, kPanelLabelHeight});
  Text& label = AddText(pill, "LevelLabelText", type::kHeading);
  label.node().Fill({kPanelLabelPadding, kPanelLabelPadding, 2, 2});
  return label;
}

/// Hidden, in `panel`; gives the node that the game draws its picture in, under the label.
Node& AddEndPanel(Node& game, std::string name, Color tint, Ref<Node>& panel, Ref<Text>& label) {
  Node& shown = game.AddChild(std::move(name)).Hide();
  panel = shown;
  Node& art = shown.AddChild("Art");
  AddBackground(art, tint);
  art.AddChild("Picture").Fill(kAboveResult);
  label = AddPanelLabel(shown);
  return art;
}

void AddSelectorLayer(Node& root, LevelGame& manager) {
  manager.LevelSelector = AddLevelSelector(root);
  manager.LevelSelector->LevelPressed.Subscribe(manager, &LevelGame::PressLevelButton);

  Node& header = AddHeader(manager.LevelSelector->node(), manager.record().Name);
  manager.HomeButton = AddIconButton(header, "PressHomeButton", "home", Side::Left)
                           .OnTap(manager, &LevelGame::PressHomeButton)
                           .node();
  AddIconButton(header, "PressTutorialButton", "help", Side::Right)
      .OnTap(manager, &LevelGame::PressTutorialButton);
}

struct Board {
  /// What holds the board, with all that it scales and moves at the end.
  Node& layer;
  Node& board;
};

Board AddBoard(Node& game) {
  Node& area = game.AddChild("PlayArea").DockTop(kPlayHeight, kPlayInsets);
  Node& fitted = game.AddChild("CanvasGamePanel").Fill(kPlayInsets);
  Node& board = fitted.AddChild("Panel").AddChild("Content");
  fitted.Add<BoardFit>(area, board);
  return {fitted, board};
}

void AddLevelFurniture(Node& game, LevelGame& manager) {
  manager.statusLine_ = AddStatusLine(game);
  manager.endView_ = AddEndView(game);
  manager.endView_->botRieniciarNormal->OnTap(manager, &LevelGame::PressRestartButton);
  manager.endView_->botNextNormal->OnTap(manager, &LevelGame::PressNextLevelButton);
  manager.endView_->botNextDaily->OnTap(manager, &LevelGame::PressNextLevelButton);

  Node& header = AddHeader(game, "");
  manager.header_ = header;
  manager.levelLabel_ = TitleOf(header);
  manager.roundPips_ = AddRoundPips(header);
  manager.LevelSelectorButton_ =
      AddIconButton(header, "PressLevelSelectorButton", "back", Side::Left)
          .OnTap(manager, &LevelGame::PressLevelSelectorButton)
          .node();
  manager.inGameTutotialButton = AddIconButton(header, "PressTutorialButton", "help", Side::Right)
                                     .OnTap(manager, &LevelGame::PressTutorialButton)
                                     .node();
  // Over the header too, which the panels do without; the way back answers during the look.
  manager.FadeToWin =
      AddFade(game, "FadeToWin", kLookBeforePanels, Catch::Drawn, manager, &LevelGame::ToWin);
  manager.FadeToLose =
      AddFade(game, "FadeToLose", kLookBeforePanels, Catch::Drawn, manager, &LevelGame::ToLose);
  // The last round's verdict stays in view while the panel comes in.
  manager.ctrl_FinRonda = AddRoundBanner(game);
}

void AddWinClips(Node& game, LevelGame& manager) {
  auto& animator = game.Add<Animator>();
  // A board stays still for a moment, so that the last move can be seen; a panel need not wait.
  const float start = manager.traits().ending == Ending::Panels ? 0 : 0.4f;
  const float end = start + 0.6f;
  animator.AddClip(manager.WinClipName())
      .Curve("StatusLine", Property::Active, {{0, 0}})
      .Curve("PlayArea", Property::Y, {{start, -kPlayInsets.top}, {end, -kAboveResult.top}})
      .Curve("PlayArea", Property::Height, {{start, kPlayHeight}, {end, kAboveResultHeight}})
      .Curve("EndView", Property::Active, {{0, 0}, {start, 1}})
      .Curve("EndView", Property::OffsetY, {{start, -kEndViewHeight}, {end, 0}})
      .Curve("EndView/Score", Property::Scale,
             {{end - 0.25f, 0.3f}, {end + 0.1f, 1, Ease::OutBack}})
      .At(end, *manager.endView_, &EndView::Celebrate);
  animator.AddClip(manager.WinClipName() + "Reset")
      .Curve("StatusLine", Property::Active, {{0, 1}})
      .Curve("PlayArea", Property::Y, {{0, -kPlayInsets.top}})
      .Curve("PlayArea", Property::Height, {{0, kPlayHeight}})
      .Curve(kPanelPath, Property::Scale, {{0, 1}})
      .Curve(kPanelPath, Property::Y, {{0, 0}})
      .Curve("EndView", Property::Active, {{0, 0}});
}

Tutorial_Script& AddTutorialLayer(Node& root, LevelGame& manager) {
  Tutorial_Script& tutorial = AddTutorialPanel(root, manager.record().Name, manager.record().tint);
  tutorial.node().Add<Canvas>(order::kOverlay);
  tutorial.startButton->OnTap(manager, &LevelGame::StartLevel);
  tutorial.continueButton->OnTap(manager, &LevelGame::PressCloseTutorialButton);
  tutorial.closeButton->OnTap(manager, &LevelGame::PressCloseTutorialButton);
  manager.Tutorial = tutorial;
  return tutorial;
}

}  // namespace

void SetPanelLabel(Text& label, std::string text) {
  label.Set(std::move(text));
  const float wanted = label.PreferredSize(kPanelLabelWidest).x + 2 * kPanelLabelPadding;
  label.node().parent()->SetWidth(std::min(std::ceil(wanted), kPanelLabelWidest));
}

void GameScreen::AnimateAtEnd(const std::string& path, Property property,
                              std::vector<Key> keys) const {
  Animator& animator = *manager.Game->Get<Animator>();
  animator.AddClip(manager.WinClipName() + "Reset").Curve(path, property, {{0, keys.at(0).value}});
  animator.AddClip(manager.WinClipName()).Curve(path, property, std::move(keys));
}

GameScreen AddGameScreen(Node& root, LevelGame& manager) {
  const Color tint = manager.record().tint;
  AddSelectorLayer(root, manager);

  Node& game = root.AddChild("Game").Hide();
  manager.Game = game;
  Shape& setting = AddShape(game, "Setting", tint);
  const auto [layer, board] = AddBoard(game);
  Node& front = game.AddChild("Front");
  manager.pieceLayers_ = {layer, front};
  Node& win = AddEndPanel(game, "Win", tint, manager.Win, manager.Win_levelLabelText_);
  Node& lose = AddEndPanel(game, "Lose", tint, manager.Lose, manager.Lose_levelLabelText_);
  AddLevelFurniture(game, manager);
  AddWinClips(game, manager);

  AddDailyToast(root);
  manager.objInicioDaily = AddDailyIntro(root, manager);
  Tutorial_Script& tutorial = AddTutorialLayer(root, manager);
  // The press that asked for it is the last until the layers have changed.
  manager.FadeInOut =
      AddFade(root, "FadeInOut", 0, Catch::Whole, manager, &LevelGame::ChangeLayerFromFade);
  manager.FadeInOut->Add<Canvas>(order::kFade);

  return {setting, board, front, win, lose, tutorial, manager};
}

}  // namespace recollect
