/*
 * Runs each round as deal, show, hide and play, and scores the level after the last. StartRound
 * deals the board and starts one routine that turns the cards up, counts down, turns them back and
 * opens the board to taps. PressCard pairs up taps through turnedCard_, and CheckTurnedCards
 * either resolves a pair or starts the routine that turns it back. canPressCard_ shuts out taps
 * whenever the board is not ready.
 */
#include "games/pairs_of_cards/manager.h"

#include <algorithm>

#include "engine/runtime.h"
#include "games/common/aspect_factor.h"
#include "games/common/game_screen.h"
#include "games/common/sprite_atlas_database.h"

namespace recollect {
namespace {

/// The cards close up to this spacing beside the result.
constexpr float kEndSpacing = 5;

}  // namespace

PC_GameManager::PC_GameManager()
    : LevelGameOf({.game = MemoryGames::PairsOfCards,
                   .prefix = "PC",
                   .numRondas = 4,
                   .stopsMusicAtEnd = true}) {}

void PC_GameManager::FillSpriteLists() {
  familySprites_.clear();
  for (int family = 0; family < kFamilyCount; ++family) {
    // Relies on the picture families following PC_Animales in the enum without a gap.
    const int atlas = static_cast<int>(SpriteAtlasType::PC_Animales) + family;
    familySprites_.push_back(
        SpriteAtlasDatabase::Instance->GetSpriteList(static_cast<SpriteAtlasType>(atlas)));
  }
}

// Cleared here and not in StartRound, since errors add up over all rounds of the level.
void PC_GameManager::InitGame() { errors_ = 0; }

void PC_GameManager::StartRound() {
  inGameStatus_ = PC_InGameStatus::Starting;
  canPressCard_ = false;
  clockRuns_ = false;
  // Drops a card left waiting for its partner, as the board it lay on is about to be destroyed.
  turnedCard_ = nullptr;
  PopulatePanel();
  StartRoutine(ShowAllCards());
}

void PC_GameManager::PopulatePanel() {
  cardContainer_->node().DestroyChildren();
  cardsInGame_.clear();
  for (const PC_DealtCard& dealt : DealPairs(level(), familySprites_, Rng())) {
    PC_Card& card =
        AddPlayingCard(cardContainer_->node(), "Card_" + std::to_string(cardsInGame_.size()));
    card.Deal(dealt.picture, dealt.imageIndex, level().BW_);
    card.button_->OnTap(card, [this, &card] { PressCard(card); });
    cardsInGame_.emplace_back(card);
  }
  LayOutBoard();
}

// Also runs on a resize, so it reads the level and the aspect factor afresh and touches no card.
void PC_GameManager::LayOutBoard() {
  const PC_BoardLayout layout =
      PC_CellResizer::ComputeCellSize(level().cardAmount_, AspectFactor());
  Grid& grid = cardContainer_->Edit();
  grid.columns = level().cols_;
  grid.cellSize = {layout.cellSize, layout.cellSize};
  grid.spacing = layout.spacing;
  Game->Find(kPanelPath)->SetPosition({0, -layout.panelOffset});

  // Position and spacing start from the values just applied, so the change beside the result
  // begins without a jump.
  WinClip()
      .Curve(kPanelPath, Property::Scale, {{0, 1}, {1, layout.endScale}})
      .Curve(kPanelPath, Property::Y, {{0, -layout.panelOffset}, {1, 0}})
      .Curve(kContentPath, Property::SpacingX, {{0, layout.spacing.x}, {1, kEndSpacing}})
      .Curve(kContentPath, Property::SpacingY, {{0, layout.spacing.y}, {1, kEndSpacing}});
}

Routine PC_GameManager::ShowAllCards() {
  co_await Seconds(kLeadInSeconds);
  for (const auto& card : cardsInGame_) card->ShowCard();
  PlaySwipe();
  inGameStatus_ = PC_InGameStatus::ShowTime;
  Prompt("TC_memorize");
  co_await HideAllCards();
}

Routine PC_GameManager::HideAllCards() {
  co_await CountDown(static_cast<float>(level().showTime_));
  for (const auto& card : cardsInGame_) card->HideCard();
  PlaySwipe();
  inGameStatus_ = PC_InGameStatus::Playing;
  canPressCard_ = true;
  clockRuns_ = true;
  // Taken after the cards are hidden, so the time spent memorising lies before the start.
  startTime_ = GameTime();
  PrintElapsedTime();
  OfferTutorial();
  StartedPlaying();
}

void PC_GameManager::PressCard(PC_Card& card) {
  // The first card of a turn is already Shown, so tapping it again cannot match it with itself.
  if (!canPressCard_ || card.status() != PC_CardStatus::Hidden) return;
  PlaySwipe();
  card.ShowCard();
  // Takes the waiting card and empties the slot in one step. Of the taps A, B, C, D, A waits, B is
  // compared with A, C waits anew and D is compared with C.
  if (const auto first = std::exchange(turnedCard_, nullptr)) {
    CheckTurnedCards(*first, card);
  } else {
    turnedCard_ = card;
  }
}

void PC_GameManager::CheckTurnedCards(PC_Card& first, PC_Card& second) {
  if (!first.Matches(second)) {
    ++errors_;
    StartRoutine(ReverseTwocards(first, second));
    return;
  }
  PlaySound(pairCorrectClip_);
  first.Resolve();
  second.Resolve();
  const auto isResolved = [](const auto& card) {
    return card->status() == PC_CardStatus::Resolved;
  };
  // Both cards carry their new status by now, so the last pair is seen as clearing the board.
  if (std::all_of(cardsInGame_.begin(), cardsInGame_.end(), isResolved)) BoardCleared();
}

Routine PC_GameManager::ReverseTwocards(Ref<PC_Card> first, Ref<PC_Card> second) {
  // No third card can be turned while the wrong pair is still face up, for half a second by
  // default.
  canPressCard_ = false;
  co_await Seconds(timeToReverseCards_);
  first->HideCard();
  second->HideCard();
  PlaySwipe();
  canPressCard_ = true;
}

// Reached from the last pair of a board. Taps and clock stop first, then either the level ends or
// the next round follows.
void PC_GameManager::BoardCleared() {
  canPressCard_ = false;
  clockRuns_ = false;
  storedTime_ = PlayTime();
  Prompt("");
  if (IsLastRound()) {
    // The errors of all rounds go into the score, along with the stored time and the number of
    // rounds.
    return FinishLevel(PairsScore(level(), errors_, storedTime_, traits().numRondas));
  }
  GoToNextRound(true);
}

}  // namespace recollect
