// The service's start-up, and the questions that it hands on to its collaborators.

#include "ads/ads_manager.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_phases.h"
#include "ads/ad_requests.h"
#include "ads/ads_debugger.h"
#include "ads/consent_flow.h"
#include "ads/network_table.h"
#include "ads/system_control_kvx.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/runtime.h"

namespace recollect {
namespace {

constexpr float kTabletAboveInches = 6.5f;
constexpr float kTabletBelowSideRatio = 2;

}  // namespace

// The collaborators receive `*this` while it is still being built, so their constructors may keep
// the reference but must not rely on members that are set later. `phases_` refers to `adsConfig_`,
// so it sees later changes to the settings.
AdsManager::AdsManager(AdsOptions options)
    : options_(options),
      consent_(std::make_unique<ConsentFlow>(*this)),
      networks_(std::make_unique<NetworkTable>(*this)),
      phases_(std::make_unique<AdPhases>(adsConfig_)),
      requests_(std::make_unique<AdRequests>(*this)) {}

// Defined where the collaborators' types are complete, as `std::unique_ptr` needs in order to
// delete them.
AdsManager::~AdsManager() = default;

void AdsManager::OnCreate() {
  Singleton::OnCreate();
  // The ads start from this signal, not from `Initialize`, so the subscription must stand before
  // the consent flow can complete.
  OnConsentProcessCompleted.Subscribe(*this, &AdsManager::StartAds);
  consent_->OnFailed.Subscribe(*this, [this] { InitializationFail(); });
  phases_->OnStep.Subscribe(*this, &AdsManager::OnPhaseStep);
  if (options_.detectANR) node().Add<SystemControlKVX>();
}

void AdsManager::OnStart() {
  if (options_.enableDebugger) ShowDebugger();
}

void AdsManager::OnUpdate() { requests_->RunChecks(); }

double AdsManager::SecondsUntilNextStep() const { return requests_->SecondsUntilChecksMatter(); }

void AdsManager::Initialize() {
  Log(fmt::format("Initialization mode: {}", NameOf(options_.initMode)));
  if (consent_->completed()) {
    // The ads start once in a run; a later start only learns how that one went.
    PassOnceNetworksAreReady();
    return;
  }
  networks_->SetAdNetworks(options_.adNetworksChoosen);
  consent_->Start();
}

void AdsManager::StartAds() {
  // Without a `SystemControlKVX`, which `OnCreate` adds when `detectANR` is set, this counts as no
  // earlier ANR. `Settle` comes before the networks in use are read.
  networks_->Settle(SystemControlKVX::Instance && SystemControlKVX::Instance->HadANR());
  const auto inUse = networks_->InUse();
  for (const auto& adapter : inUse) {
    adapter->OnSDKInitialized.Subscribe(*this, &AdsManager::PassOnceNetworksAreReady);
  }
  for (const AdFormat format : kAdFormats) {
    if (!IsUsingAdFormat(format)) continue;
    // A second subscription, for the single format: one adapter may serve several formats, and
    // each of them then gets its own `OnFormatReady`. These subscriptions precede `InitializeSDK`
    // below, so an adapter that is ready at once is not missed.
    GetNetwork(format).OnSDKInitialized.Subscribe(*this, [this, format] { OnFormatReady(format); });
  }
  for (const auto& adapter : networks_->active()) {
    TestAds() ? adapter->SetTestIds() : adapter->SetIds();
  }

  Log(fmt::format("Device memory: {} GB", DeviceMemoryGigabytes()));
  // Has to precede `InitPhases`: with the phase times at 0 and a stored time of 0 or more, that
  // goes straight to `NORMAL_CPM`, and `CountPlayedTime` then ends without a tick.
  if (options_.avoidNoAdsPhaseForTest) adsConfig_.SetAvoidNoAdsPhase();
  phases_->InitPhases();
  StartRoutine(phases_->CountPlayedTime());
  // As if a full-screen ad had been shown one interval before time 0: an interval of 30 seconds
  // gives -30. It is read after the test settings above may have shortened it.
  lastTimeFullScreenAdShown_ = -TimeBetweenFullScreenAdShow();
  for (const auto& adapter : inUse) adapter->InitializeSDK();
}

// Runs on the report of any adapter in use, and passes once none is still missing: of two
// adapters, the first report does nothing and the second passes. An empty set is ruled out
// separately, because `all_of` is true for it.
void AdsManager::PassOnceNetworksAreReady() {
  const auto inUse = networks_->InUse();
  const auto isReady = [](const auto& adapter) { return adapter->IsSDKInitialized(); };
  if (!inUse.empty() && std::all_of(inUse.begin(), inUse.end(), isReady)) InitializationPass();
}

// A banner is shown straight away if it is wanted now. Any other format gets a check, which
// requests an ad as soon as phase, gap and queue allow.
void AdsManager::OnFormatReady(AdFormat format) {
  if (format != AdFormat::BANNER) {
    requests_->RegisterUpdateRequest(format);
  } else if (ShouldShowBanner()) {
    ShowBanner(false);
  }
}

// `CurrentAdPhase` already returns the new phase here and for the subscribers of
// `OnAdPhaseChanged`, because `CountPlayedTime` stores it before raising `OnStep`.
void AdsManager::OnPhaseStep(AdPhase phase) {
  Log(fmt::format("{} phase started", NameOf(phase)));
  OnAdPhaseChanged.Raise(phase);
  if (ShouldShowBanner() && !IsBannerShowing()) bannerReset_ = StartRoutine(ResetBanner());
}

float AdsManager::TimeBetweenAdRequests() { return AdRequests::kTimeBetweenAdRequests; }
AdPhase AdsManager::CurrentAdPhase() const { return phases_->current(); }

void AdsManager::ShowConsentFormToInitialize() {
  LogInfo("[AdsManager] Manual Consent Initialization");
  consent_->AllowForm();
}

// Polls until consent completes, the status leaves `PENDING`, the service is gone or the time is
// up. It does not say which, so the caller has to ask afterwards. A time-out of 0 or less waits
// without limit.
Routine AdsManager::WaitConsentFormCompleteOrFail(float waitSecondsInterval, float secondsTimeOut) {
  // The caller runs this, and may outlive the service.
  const Ref<AdsManager> ads = this;
  const float start = RealTime();
  while (ads && !ads->IsConsentProcessCompleted() &&
         ads->initializationStatus() == InitializationStatus::PENDING) {
    // Tested between waits, so the end can come late by up to about an interval: polling every
    // second with a time-out of 2.5 stops at about 3 seconds.
    if (secondsTimeOut > 0 && RealTime() - start > secondsTimeOut) break;
    co_await RealSeconds(waitSecondsInterval);
  }
}

void AdsManager::ShowConsentForm() { consent_->ShowFormOnDemand(); }
bool AdsManager::IsConsentProcessCompleted() const { return consent_->completed(); }
bool AdsManager::IsConsentFormModificationEnabled() const {
  return consent_->modificationEnabled();
}
bool AdsManager::IsUserUnderGDPR() const { return consent_->userUnderGDPR(); }

bool AdsManager::IsUsingAdFormat(AdFormat format) const {
  return GetAdsNetworkType(format) != AdsNetworkType::NONE;
}

AdsNetworkType AdsManager::GetAdsNetworkType(AdFormat format) const {
  return networks_->TypeOf(format);
}

// For formats known to be served; where one may have no adapter, `TryGetNetwork` gives null
// instead of ending in `Fatal`.
AdsNetwork& AdsManager::GetNetwork(AdFormat format) const {
  AdsNetwork* network = TryGetNetwork(format);
  if (!network) Fatal(fmt::format("No adapter serves {}", NameOf(format)));
  return *network;
}

AdsNetwork* AdsManager::TryGetNetwork(AdFormat format) const {
  return networks_->AdapterOf(format);
}

void AdsManager::ShutdownUnusedSystems() {
  const auto inUse = networks_->InUse();
  for (const auto& adapter : networks_->active()) {
    if (std::find(inUse.begin(), inUse.end(), adapter) != inUse.end()) continue;
    // An SDK that has not been initialized is left as it is and merely logged, so a call made too
    // early shuts nothing down.
    if (adapter->IsSDKInitialized()) {
      adapter->ShutDown();
    } else {
      Log(fmt::format("{} SDK not initialized. Shut down cancelled",
                      NameOf(adapter->NetworkName())));
    }
  }
}

void AdsManager::LogAdNetworksUsed() const {
  for (const AdFormat format : kAdFormats) {
    LogInfo("{}\t->\t{}", NameOf(format), NameOf(GetAdsNetworkType(format)));
  }
}

void AdsManager::ShowDebugger() {
  // Built on the first call and then kept, so hiding and showing it again brings back the same
  // overlay with its earlier prints.
  if (!debugger_) debugger_ = TreeTop().Instantiate(AddAdsDebugger);
  debugger_->Show();
}

void AdsManager::HideDebugger() {
  if (debugger_) debugger_->Hide();
}

bool AdsManager::isDebuggerActive() const { return debugger_ && debugger_->active(); }

bool AdsManager::IsTablet() {
  const AdScreen screen = MeasureAdScreen();
  // Without a positive density there are no inches to compare, and the device counts as no tablet.
  if (screen.dpi <= 0) return false;
  const Vec2 inches = screen.pixelSize / screen.dpi;
  const float sideRatio = std::max(inches.x, inches.y) / std::min(inches.x, inches.y);
  // Both tests are needed: a 1080 by 2400 screen at 400 dpi measures 2.7 by 6 inches, whose
  // diagonal of 6.58 passes, but its side ratio of 2.22 rules it out. One of 1536 by 2048 at 264
  // dpi has a ratio of 1.33 and a diagonal of 9.7, and is a tablet.
  return sideRatio < kTabletBelowSideRatio && std::hypot(inches.x, inches.y) > kTabletAboveInches;
}

}  // namespace recollect
