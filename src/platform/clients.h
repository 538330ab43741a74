// The clients of the outside services. Each is declared in a header of its own beside this one.
#pragma once

#include <functional>
#include <memory>

namespace recollect {

class AdClient;
class AnalyticsClient;
class AttributionClient;
class ConsentClient;
class ImageClient;
class MediationClient;
class NotRespondingDetector;
class PushClient;
class RemoteConfigClient;
class ReviewClient;
class SharedPreferences;
struct AdScreen;

/// Filled by whoever sets up the host: with the local clients in the game, with scripted ones in
/// a test. A client always answers in a later frame, never inside the call.
struct Clients {
  std::shared_ptr<AnalyticsClient> analytics;
  std::shared_ptr<AttributionClient> attribution;
  std::shared_ptr<RemoteConfigClient> remoteConfig;
  std::shared_ptr<PushClient> push;
  std::shared_ptr<ImageClient> images;
  std::shared_ptr<ReviewClient> review;
  std::shared_ptr<ConsentClient> consent;
  std::shared_ptr<AdClient> ads;
  std::shared_ptr<MediationClient> mediation;
  /// Left empty where the ad clients go by the display.
  std::function<AdScreen()> adScreen;
  std::shared_ptr<NotRespondingDetector> notResponding;
  std::shared_ptr<SharedPreferences> sharedPreferences;
};

}  // namespace recollect
