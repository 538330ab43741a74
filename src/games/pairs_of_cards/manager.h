// The flow of a level of pairs of cards: four boards, each shown, hidden and then cleared.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/grid_layout.h"
#include "games/common/level_game.h"
#include "games/pairs_of_cards/card.h"
#include "games/pairs_of_cards/rules.h"

namespace recollect {

enum class PC_InGameStatus : std::uint8_t { ShowTime, Playing, Starting, TutorialOpened };

class PC_GameManager : public LevelGameOf<PC_Level, PC_InGameStatus> {
 public:
  PC_GameManager();

  Ref<GridLayout> cardContainer_;
  AudioClip cardSwipeClip_{"pairs_of_cards/flip"};
  AudioClip pairCorrectClip_{"pairs_of_cards/pair"};
  float cardSwipeClipVolume_ = 0.2f;
  float timeToReverseCards_ = 0.5f;

 private:
  void OnSelectorBuilt() override { FillSpriteLists(); }
  void InitGame() override;
  void StartRound() override;
  void OnScreenResized() override { LayOutBoard(); }
  bool ClockShows() const override { return clockRuns_ && activeLayer_ == Layer::Game; }

  void FillSpriteLists();
  void PopulatePanel();
  void LayOutBoard();
  Routine ShowAllCards();
  Routine HideAllCards();

  void PressCard(PC_Card& card);
  void CheckTurnedCards(PC_Card& first, PC_Card& second);
  Routine ReverseTwocards(Ref<PC_Card> first, Ref<PC_Card> second);
  void BoardCleared();

  void PlaySwipe() const { PlaySound(cardSwipeClip_, cardSwipeClipVolume_); }

  std::vector<std::vector<Sprite>> familySprites_;
  std::vector<Ref<PC_Card>> cardsInGame_;
  Ref<PC_Card> turnedCard_;  ///< The first of this turn, until the second follows.
  bool canPressCard_ = false;
  bool clockRuns_ = false;
  int errors_ = 0;  ///< Wrong pairs in the whole level.
};

}  // namespace recollect
