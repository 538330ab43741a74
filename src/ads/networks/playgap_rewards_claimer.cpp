/*
 * Shows the number of unclaimed offline rewards and hides the canvas at zero; a tap asks
 * AdsManager to claim them.
 */
#include "ads/networks/playgap_rewards_claimer.h"

#include "ads/ads_manager.h"

namespace recollect {

void PlaygapRewardsClaimer::OnStart() {
  button->OnTap(*this, &OpenClaimOfflineRewardsScreen);
  UpdateUnclaimedRewardsText();
}

void PlaygapRewardsClaimer::UpdateUnclaimedRewardsText() const {
  const int count = AdsManager::GetOfflineUnclaimedRewardCount();
  unclaimedRewardsText->Set(std::to_string(count));
  canvas->SetActive(count > 0);
}

void PlaygapRewardsClaimer::OpenClaimOfflineRewardsScreen() { AdsManager::ClaimOfflineRewards(); }

// Listeners run first, so the count shown afterwards includes any change they make to it.
void PlaygapRewardsClaimer::OnOfflineRewardClaimed(const std::vector<std::string>& rewards) const {
  OnRewardClaimed.Raise(rewards);
  UpdateUnclaimedRewardsText();
}

}  // namespace recollect
