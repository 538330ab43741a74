// The client of the first ad network, which hands out one object for each ad. It may call back on
// any thread, until it is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace recollect {

enum class AdContentRating : std::uint8_t { Any, GeneralAudiences };

struct AdRequestConfiguration {
  bool childDirected = false;
  std::optional<bool> underAgeOfConsent;
  AdContentRating maxRating = AdContentRating::Any;
};

struct AdRequest {
  std::map<std::string, std::string> extras;
};

enum class AdPosition : std::uint8_t {
  Top,
  Bottom,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  Center,
};

enum class AdSize : std::uint8_t {
  Banner,       ///< 320 by 50.
  Leaderboard,  ///< 728 by 90.
  Adaptive,     ///< As wide as the screen.
};

enum class FullScreenKind : std::uint8_t { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

struct AdValue {
  std::int64_t micros = 0;
  std::string currency;
};

struct AdResponseInfo {
  std::string responseId;
  std::string adapterClassName;
};

/// All must be set.
struct AdListener {
  std::function<void()> opened;
  std::function<void(const std::string& error)> failedToShow;
  std::function<void()> impression;
  std::function<void()> clicked;
  std::function<void()> closed;
  std::function<void(const AdValue&)> paid;
};

/// Letting go of the object destroys the ad.
class ClientAd {
 public:
  virtual ~ClientAd() = default;

  virtual void Listen(AdListener listener) = 0;
  virtual AdResponseInfo ResponseInfo() const = 0;
};

class BannerView : public ClientAd {
 public:
  /// Called again whenever the view refreshes itself.
  using LoadAnswer = std::function<void(const std::optional<std::string>& error)>;

  virtual void Load(const AdRequest& request, LoadAnswer answer) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// Can be shown once, and pauses the app until it is closed.
class FullScreenAd : public ClientAd {
 public:
  virtual bool CanShow() const = 0;
  /// Only the rewarded kinds call `onReward`.
  virtual void Show(std::function<void()> onReward) = 0;
};

class AdClient {
 public:
  /// An ad, or none and the reason.
  using LoadAnswer = std::function<void(std::shared_ptr<FullScreenAd>, const std::string& error)>;

  virtual ~AdClient() = default;

  virtual std::string Version() const = 0;
  virtual void Configure(const AdRequestConfiguration& configuration) = 0;
  /// For the mediated networks. A country and state of 0 leave it to them to find the place.
  virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country,
                                        int state) = 0;
  virtual void Start(std::function<void()> onStarted) = 0;

  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                   AdPosition position) = 0;
  virtual void Load(FullScreenKind kind, const std::string& unitId, const AdRequest& request,
                    LoadAnswer answer) = 0;
};

}  // namespace recollect
