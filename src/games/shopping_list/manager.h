// The flow of a level of the shopping list: the list, perhaps a sum, and then the shop.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/common/level_game.h"
#include "games/shopping_list/answer.h"
#include "games/shopping_list/paper_list.h"
#include "games/shopping_list/rules.h"
#include "games/shopping_list/shop.h"

namespace recollect {

enum class SL_InGameStatus : std::uint8_t {
  Starting,
  Countdown,
  GoingToShowTime,
  ShowTime,
  Distractor,
  ShowingDistractorResult,
  Playing,
  Ending,
  DoNothing,
  TutorialOpened,
};

class SL_GameManager : public LevelGameOf<SL_Level, SL_InGameStatus> {
 public:
  SL_GameManager();

  // The events of the blue fades.
  void SetListLayer();
  void StartShowTime() { StartRoutine(ShowTime()); }
  void SetDistractorLayer();
  void SetShopLayer();

  void PressAnswer(SL_DistractorAnswer& answer);
  void OnItemPressed(SL_ShopItem& slot);

  // The four views of a level, of which one is shown at a time.
  Ref<Node> getReadyLayer_;
  Ref<Node> ListLayer;
  Ref<Node> DistractorLayer;
  Ref<Node> ShopLayer;

  Ref<Node> Bluefade;   ///< To the list.
  Ref<Node> Bluefade2;  ///< To the shop.
  Ref<Node> Bluefade3;  ///< To the sum.

  Ref<SL_PaperList> list_;
  Ref<Text> Question_;
  std::array<Ref<SL_DistractorAnswer>, kSumAnswers> answers_;
  std::vector<Ref<SL_ShopItem>> slots_;

  AudioClip OKClip_{"shopping_list/till"};
  AudioClip WrongCLip_{"shopping_list/put_back"};
  float countdownTime_ = 1.5f;
  /// The range of the sum's operands, both ends included.
  int botLimit_ = -499;
  int topLimit_ = 499;

 private:
  void InitGame() override;
  void OnLevelLeft() override;

  void CreateLevel();
  void ShowOnly(const Node& view);
  Routine Countdown();
  Routine ShowTime();
  void SetNewDistractor();
  Routine AskAgain();
  void PrintItemsLeft();

  int iTemsLeft_ = 0;  ///< Taps left, right or wrong.
  int errors_ = 0;
};

}  // namespace recollect
