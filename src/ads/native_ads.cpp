/*
 * Checks that a native ad's nodes can be pressed, logs presses on a node, and moves the ad's menu
 * element once OnNativeAdInitialized is raised.
 */
#include "ads/native_ads.h"

#include "ads/ads_manager.h"
#include "engine/log.h"
#include "engine/pointer_target.h"

namespace recollect {

void NativeAdDisplayObjects::ValidateObject(const Ref<Node>& object) {
  if (object && !object->Get<PointerTarget>()) {
    LogError("{} Needs a Collider component!!", object->name());
  }
}

void NativeAdDisplayObjects::RegitryValidator() const {
  for (const auto& object : {advertiserText, bodyText, callToActionText, headlineText, priceText,
                             storeText, adChoiceLogo, icon}) {
    ValidateObject(object);
  }
  for (const auto& image : images) ValidateObject(image);
}

void NativeAdColliderCheck::OnCreate() {
  if (auto* target = node().Get<PointerTarget>()) {
    target->Pressed.Subscribe(*this,
                              [this] { LogWarning("[Native Ad] Click on: {}", node().name()); });
  }
}

void NativeAdRemoteMenuOrder::OnCreate() {
  nativeAdDisplay->OnNativeAdInitialized.Subscribe(*this, &NativeAdRemoteMenuOrder::SetMenuOrder);
}

void NativeAdRemoteMenuOrder::SetMenuOrder() {
  const int remote = AdsManager::Instance->AdsConfig().NativeAdOrder;
  // A remote order of 0 or more wins: remote 2 gives 2 whatever menuOrder is, while remote -1 with
  // menuOrder 3 gives 3.
  const int index = remote < 0 ? menuOrder : remote;
  // A negative index means that both were negative; cast to size_t it would become a huge
  // position.
  if (index >= 0) nativeAdMenuElement->SetSiblingIndex(static_cast<std::size_t>(index));
}

}  // namespace recollect
