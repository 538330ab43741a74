// The start screen of the daily challenge: the calendar, and the button that begins today's run.
#pragma once

#include "daily/challenge_record.h"
#include "engine/text.h"

namespace recollect {

class Ctrl_DailyChallenge : public Component {
 public:
  /// A day that is finished keeps its games.
  void Play();
  void ClickHome();
  void ClickHelp() {}

  int numJuegosDia = challenge::kGamesPerRun;
  Ref<Text> txtScore;

 private:
  void OnStart() override;
};

void BuildDailyChallengeScene(Node& root);

}  // namespace recollect
