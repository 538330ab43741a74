/*
 * Forwards each paid ad event from the ads manager to the attribution client, copying the revenue
 * data field by field. The subscription is made in OnStart, which needs the manager to exist, and
 * dropped in OnDisable.
 */
#include "ads/revenue_sender.h"

#include "ads/ads_manager.h"
#include "engine/runtime.h"
#include "platform/attribution_client.h"
#include "platform/clients.h"
#include "platform/host.h"

namespace recollect {

void OnPaidAdSingularEventSender::OnStart() {
  AdsManager::Instance->OnPaidEvent.Subscribe(*this, [](const AdRevenueData& data) {
    // The client is looked up for each event, so the callback captures nothing.
    TheHost().clients().attribution->ReportAdRevenue({.platform = data.platform,
                                                      .currency = data.currency,
                                                      .revenue = data.revenue,
                                                      .networkName = data.networkName,
                                                      .unitId = data.unitId,
                                                      .unitName = data.unitName,
                                                      .impressionId = data.impressionId,
                                                      .placementName = data.placementName,
                                                      .type = data.type});
  });
}

void OnPaidAdSingularEventSender::OnDisable() {
  // The manager may already be gone when this component is disabled, for example while everything
  // is being torn down.
  if (AdsManager::Instance) AdsManager::Instance->OnPaidEvent.Unsubscribe(*this);
}

}  // namespace recollect
