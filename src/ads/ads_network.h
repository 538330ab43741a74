// An adapter connects the ads service to the client of one ad network. It sits on the service's
// node and reports every outcome to the service, on the main thread.
#pragma once

#include <memory>
#include <string_view>

#include "ads/ad_types.h"
#include "engine/component.h"
#include "engine/signal.h"
#include "platform/ad_screen.h"

namespace recollect {

class NativeAdDisplayObjects;
struct NativeAdResources;

/// What a banner's size is reckoned against.
AdScreen MeasureAdScreen();

/// The service shows an ad only after `IsAdLoaded` said yes, has one load in flight at a time, and
/// never uses a format that `HasAd` denies. What an adapter leaves out is logged as an error.
class AdsNetwork : public Component {
 public:
  /// Raised once, when the client has started; then it forgets its subscribers.
  Signal<> OnSDKInitialized;

  virtual AdsNetworkType NetworkName() const = 0;
  /// Whether the network's client is part of this program.
  virtual bool IsSDKActive() const = 0;
  virtual void SetIds() = 0;
  virtual void SetTestIds() = 0;
  virtual void InitializeSDK() = 0;
  virtual void DestroyAllAdFormats() = 0;
  virtual void OnSDKInitializedEvent();
  virtual void UnsubscribeAllEvents();

  virtual bool HasAd(AdFormat /*format*/) const { return false; }
  virtual bool IsAdLoaded(AdFormat /*format*/) const { return false; }
  /// Starts a load, which ends with a report of its success or failure.
  virtual void SystemCreate(AdFormat format);
  virtual void SystemShow(AdFormat format);
  virtual void SystemDestroy(AdFormat format);

  virtual void SystemHideBanner();
  /// The banner's height in density-independent pixels.
  virtual int GetDP() const { return 0; }

  virtual void RegisterNativeAdResources(const NativeAdDisplayObjects& displayObjects);
  virtual std::shared_ptr<NativeAdResources> RetrieveNativeAdResources();

  bool IsSDKInitialized() const { return isSDKInitialized_; }
  /// Destroys every ad and drops the subscriptions, if the client has started.
  void ShutDown();
  /// As a share of the screen's height.
  float GetBannerHeight() const;

 private:
  void LogMissing(std::string_view operation, AdFormat format = AdFormat::NONE) const;

  bool isSDKInitialized_ = false;
};

}  // namespace recollect
