// The client of the second ad network, which keeps the ads itself, one of each format. It calls
// back on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace recollect {

enum class MediatedFormat : std::uint8_t { Banner, Interstitial, Rewarded };
enum class MediatedBannerSize : std::uint8_t { Standard, Large, Rectangle, Smart };
enum class MediatedBannerPosition : std::uint8_t { Top = 1, Bottom = 2 };

struct MediationEvent {
  enum class Kind : std::uint8_t {
    Loaded,
    FailedToLoad,
    Opened,
    ShowSucceeded,
    ShowFailed,
    Clicked,
    LeftApplication,
    Closed,
    RewardGranted,
  };

  Kind kind;
  std::optional<std::string> adUnit;
  std::optional<std::string> error;
};

struct MediatedImpression {
  std::optional<double> revenue;  ///< In US dollars.
  std::string adNetwork;
  std::string adUnit;
  std::string instanceId;
  std::string instanceName;
  std::string auctionId;
  std::string placement;
};

/// A listener takes the place of the one before; an empty one ends the listening.
class MediationClient {
 public:
  virtual ~MediationClient() = default;

  virtual void ListenToStart(std::function<void()> listener) = 0;
  virtual void ListenToImpressions(std::function<void(const MediatedImpression&)> listener) = 0;
  virtual void ListenTo(MediatedFormat format,
                        std::function<void(const MediationEvent&)> listener) = 0;

  virtual std::string PluginVersion() const = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void Start(const std::string& appKey) = 0;

  virtual void LoadBanner(MediatedBannerSize size, MediatedBannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  // For the two full-screen formats, which pause the app until they are closed.
  virtual void Load(MediatedFormat format) = 0;
  virtual bool IsReady(MediatedFormat format) const = 0;
  virtual void Show(MediatedFormat format) = 0;
};

}  // namespace recollect
