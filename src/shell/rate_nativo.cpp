/*
 * Runs one rating request at a time: get a ticket, launch the dialog with it, then wait briefly to
 * see whether the focus was lost. A failed step, or a focus that never left, leads to the store
 * page instead.
 */
#include "shell/rate_nativo.h"

#include "engine/runtime.h"
#include "platform/clients.h"
#include "platform/device.h"
#include "platform/host.h"
#include "platform/review_client.h"

namespace recollect {
namespace {

/// Long enough for a dialog that did appear to have taken the focus.
constexpr float kFocusWaitSeconds = 0.25f;

ReviewClient& Review() { return *TheHost().clients().review; }

}  // namespace

void RateNativo::Rate() {
  if (androidRateRequested) return;
  androidRateRequested = true;
  abrirUrl = true;
  Review().RequestReviewFlow(WhileAlive([this](const std::optional<std::string>& ticket) {
    if (!ticket) return Finish(true);
    // The ticket is copied into the closure because the callback's argument may be gone when the
    // delayed call runs.
    CallLater(0, [this, ticket = *ticket] { Launch(ticket); });
  }));
}

void RateNativo::Launch(const std::string& ticket) {
  Review().LaunchReviewFlow(ticket, WhileAlive([this](bool succeeded) {
                              if (!succeeded) return Finish(true);
                              // The flag is read after the wait, not when the closure is made, so
                              // a focus lost meanwhile keeps the store page shut.
                              CallLater(kFocusWaitSeconds, [this] { Finish(abrirUrl); });
                            }));
}

void RateNativo::Finish(bool openStorePage) {
  // Cleared on each outcome that reaches here, so that Rate can be used again.
  androidRateRequested = false;
  const std::string link = androidRateUrl + applicationId;
  if (openStorePage && !link.empty()) TheHost().device().OpenUrl(link);
}

void RateNativo::OnFocus(bool focused) {
  if (!focused) abrirUrl = false;
}

}  // namespace recollect
