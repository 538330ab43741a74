// Offers the rewards that were earned offline. Without that network there are none, so it hides.
#pragma once

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/node.h"
#include "engine/text.h"

namespace recollect {

class PlaygapRewardsClaimer : public Component {
 public:
  Ref<Button> button;
  Ref<Node> canvas;
  Ref<Text> unclaimedRewardsText;
  Signal<const std::vector<std::string>&> OnRewardClaimed;

  void UpdateUnclaimedRewardsText() const;
  static void OpenClaimOfflineRewardsScreen();
  void OnConnectionChanged(bool hasConnection) const { canvas->SetActive(hasConnection); }
  void OnOfflineRewardClaimed(const std::vector<std::string>& rewards) const;

 private:
  void OnStart() override;
};

}  // namespace recollect
