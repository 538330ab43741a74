/*
 * Runs a level from the first look to the score. InitGame shows the pictures and starts a routine
 * that waits, counts down and shows the curtain; when the curtain has closed, ChangeToGame deals
 * the play grid and opens it to taps. PressCard then ends the level at the first wrong card or the
 * last new one. Both deals read cardSprites_, whose order must stay the same between them.
 */
#include "games/find_the_new/manager.h"

#include "engine/random.h"
#include "engine/runtime.h"
#include "games/common/aspect_factor.h"
#include "games/common/game_screen.h"
#include "games/common/sprite_atlas_database.h"

namespace recollect {
namespace {

/// Of the panel beside the result.
constexpr float kEndY = 111;

}  // namespace

FN_GameManager::FN_GameManager() : LevelGameOf({.game = MemoryGames::FindTheNew, .prefix = "FN"}) {}

void FN_GameManager::OnSelectorBuilt() {
  cardSprites_ = SpriteAtlasDatabase::Instance->GetSpriteList(SpriteAtlasType::FN_Cards);
}

void FN_GameManager::OnLevelLeft() {
  // A curtain that ran on would deal its play grid over the next level's pictures.
  BlueFade_->Hide();
  canPressCard_ = false;
}

void FN_GameManager::InitGame() {
  inGameStatus_ = FN_InGameStatus::Starting;
  solvedCards_ = 0;
  // With 12 cards of which 4 were shown, 8 are left to find.
  cardsToSolve_ = level().cardAmount_ - level().shownCards_;
  Prompt("TC_memorize");
  PopulateShowPanel();
  StartRoutine(StartingCR());
  StartedPlaying();
}

void FN_GameManager::PopulateShowPanel() {
  cardContainer_->node().DestroyChildren();
  // Shuffled only here: PopulatePanel relies on the first shownCards_ entries still being the
  // pictures that were seen.
  Rng().Shuffle(cardSprites_);
  for (int i = 0; i < level().shownCards_; ++i) {
    AddPictureCard(cardContainer_->node(), "ShownCard_" + std::to_string(i), cardSprites_.at(i))
        .button_->SetInteractable(false);
  }
  LayOutBoard();
}

Routine FN_GameManager::StartingCR() {
  co_await Seconds(kLeadInSeconds);
  inGameStatus_ = FN_InGameStatus::ShowTime;
  co_await Countdown();
}

Routine FN_GameManager::Countdown() {
  co_await CountDown(static_cast<float>(level().showTime_));
  PlayTick();
  inGameStatus_ = FN_InGameStatus::Playing;
  // Taps stay shut although the status is already Playing, because canPressCard_ turns true only
  // in ChangeToGame.
  BlueFade_->Show();
  PlaySound(curtainClip_);
}

void FN_GameManager::ChangeToGame() {
  Prompt("FN_tapnew");
  canPressCard_ = true;
  OfferTutorial();
  PopulatePanel();
}

void FN_GameManager::PopulatePanel() {
  Node& container = cardContainer_->node();
  container.DestroyChildren();
  for (const int picture : DealPlayGrid(level(), Rng())) {
    // The name is built before the card is added, so numbering starts at the current child count.
    FN_Card& card = AddPictureCard(container, "Card_" + std::to_string(container.ChildCount()),
                                   cardSprites_.at(picture));
    // The deal yields positions in cardSprites_, so with 4 shown, positions 0 to 3 are the old
    // pictures.
    card.isShown_ = picture < level().shownCards_;
    card.button_->OnTap(card, [this, &card] { PressCard(card); });
  }
  LayOutBoard();
}

// Runs after each deal and on a resize, since the sizes depend on both the card count and the
// aspect factor.
void FN_GameManager::LayOutBoard() {
  const auto cards = static_cast<int>(cardContainer_->node().ChildCount());
  const FN_BoardLayout layout = FN_CellResizer::ComputeCellSize(cards, AspectFactor());
  Grid& grid = cardContainer_->Edit();
  grid.columns = FN_Level::GetColumnAmount(cards);
  grid.cellSize = {layout.cellSize, layout.cellSize};
  Game->Find(kPanelPath)->SetPosition({0, layout.panelY});

  // The curves start from the values in use during play, so the panel does not jump when the clip
  // begins.
  WinClip()
      .Curve(kPanelPath, Property::Scale, {{0, 1}, {1, layout.endScale}})
      .Curve(kPanelPath, Property::Y, {{0, layout.panelY}, {1, kEndY}});
}

void FN_GameManager::PressCard(FN_Card& card) {
  if (!canPressCard_ || inGameStatus_ != FN_InGameStatus::Playing) return;
  // A card that was already judged is ignored, so a second tap cannot count it twice.
  if (card.status() != FN_CardStatus::Normal) return;
  if (card.isShown_) {
    card.SetStatus(FN_CardStatus::Failed);
    PlaySound(failClip_);
    // One wrong card ends the level, with the score for those found so far.
    return ComputeFinalScore();
  }
  card.SetStatus(FN_CardStatus::Solved);
  PlaySound(correctClip_);
  if (++solvedCards_ == cardsToSolve_) ComputeFinalScore();
}

void FN_GameManager::ComputeFinalScore() {
  canPressCard_ = false;
  FinishLevel(FindTheNewScore(solvedCards_, cardsToSolve_));
}

}  // namespace recollect
