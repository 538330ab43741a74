/*
 * Builds the local client for each service slot of the host and puts it there, replacing what the
 * slot held. Clients that keep files share one data folder, and those that download take their
 * limits from the same options.
 */
#include "host/services/local_clients.h"

#include "host/services/ad_cards.h"
#include "host/services/local_ad_client.h"
#include "host/services/local_analytics.h"
#include "host/services/local_consent.h"
#include "host/services/local_images.h"
#include "host/services/local_mediation_client.h"
#include "host/services/local_remote_config.h"
#include "host/services/local_review.h"
#include "host/services/watchdog.h"
#include "platform/clients.h"

namespace recollect {

void InstallLocalClients(HostBase& host, const LocalClientOptions& options) {
  Clients& clients = host.clients();
  // Analytics, attribution and push get only the folder; remote config and images get all the
  // options, as they also need the download limits.
  clients.analytics = std::make_shared<LocalAnalytics>(host, options.dataFolder);
  clients.attribution = std::make_shared<LocalAttribution>(options.dataFolder);
  clients.remoteConfig = std::make_shared<LocalRemoteConfig>(host, options);
  clients.images = std::make_shared<LocalImages>(host, options);
  clients.review = std::make_shared<LocalReview>(host);
  clients.push = std::make_shared<LocalPush>(host, options.dataFolder);
  clients.consent = std::make_shared<LocalConsent>(host);
  clients.ads = std::make_shared<LocalAdClient>(host);
  clients.mediation = std::make_shared<LocalMediationClient>(host);
  clients.adScreen = CanvasAsAdScreen;
  // Only created here: nothing is watched before its Start, and with 0 seconds Start does nothing.
  clients.notResponding = std::make_shared<Watchdog>(host, options.stuckSeconds);
  clients.sharedPreferences = std::make_shared<LocalSharedPreferences>(host);
}

}  // namespace recollect
