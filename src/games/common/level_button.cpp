/*
 * Builds a selector button and paints it from its own copy of the level. AddLevelButton makes all
 * the parts first and calls Initialize last, because SetButton writes to every one of them. A
 * button looks locked, open, or open with a score, and the last adds the figure and the bar.
 */
#include "games/common/level_button.h"

#include "shell/game_manager.h"

namespace recollect {
namespace {

// Both limits are inclusive: 32 still gets the low colour, 33 to 65 the medium one, and 66 upwards
// the highest.
constexpr int kHighestLowScore = 32;
constexpr int kHighestMediumScore = 65;

// The number makes way for the score beneath it.
constexpr float kScoredCodeSize = 30;
constexpr float kPlainCodeSize = 33;
constexpr float kPlainCodeY = -8.5f;

}  // namespace

void LevelButtonScript::Initialize(const Level& level) {
  levelInfo_ = level;
  levelCode_->Set(level.code_);
  SetButton();
}

void LevelButtonScript::SetButton() {
  const bool locked = levelInfo_.status_ == LevelStatus::Locked;
  // A locked level shows no score even if it has one.
  const bool scored = !locked && levelInfo_.score_ > 0;
  const Color openColor = levelInfo_.score_ >= kBestScore ? palette::kRight : palette::kMain;

  buttonImage_->SetColor(locked ? palette::kLocked : openColor);
  // With `nivelesDesbloqueados` set, a locked button can be pressed although it keeps its locked
  // look.
  buttonImage_->SetInteractable(!locked || GameManager::Instance->nivelesDesbloqueados);
  lock_->SetActive(locked);

  levelCode_->SetFontSize(scored ? kScoredCodeSize : kPlainCodeSize);
  levelCode_->SetColor(locked ? darkerNumber_ : palette::kWhite);
  levelCode_->node().SetPosition({0, scored ? 0 : kPlainCodeY});

  levelScore_->Set(scored ? std::to_string(levelInfo_.score_) + "/100" : "");
  scoreBar_->node().SetActive(scored);
  // The cast keeps the fraction: 65 gives 0.65, where whole numbers would give 0 for everything
  // below 100.
  scoreBar_->SetValue(static_cast<float>(levelInfo_.score_) / kBestScore);
  scoreBar_->fill().Get<Shape>()->SetColor(BarColor());
}

Color LevelButtonScript::BarColor() const {
  if (levelInfo_.score_ <= kHighestLowScore) return minColor_;
  return levelInfo_.score_ <= kHighestMediumScore ? mediumColor_ : maxColor_;
}

LevelButtonScript& AddLevelButton(Node& parent, const Level& level) {
  PushButton& button = AddSlabButton(parent, "Level_" + level.code_ + "_Button", palette::kMain);
  Node& face = button.face();
  auto& script = button.node().Add<LevelButtonScript>();
  script.buttonImage_ = button;

  Node& codeLine = face.AddChild("CodeLine").DockTop(36, {.top = 12});
  script.levelCode_ = AddText(codeLine, "Code", type::kFigure);
  script.levelScore_ = AddText(face, "Score", type::kCaption.Colored(palette::kWhite));
  script.levelScore_->node().DockBottom(16, {.bottom = 20});
  script.scoreBar_ =
      AddProgressBar(face, "ScoreBar", palette::kWhite, palette::kInk.WithAlpha(0.55f));
  script.scoreBar_->node().DockBottom(8, {12, 12, 0, 9});
  script.lock_ = AddIcon(face, "lock", script.darkerNumber_, 0)
                     .node()
                     .Place(anchor::kTopRight, {-6, -6}, {18, 18});

  script.Initialize(level);
  return script;
}

}  // namespace recollect
