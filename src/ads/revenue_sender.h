// Passes each paid impression on to the attribution client.
#pragma once

#include "engine/component.h"

namespace recollect {

class OnPaidAdSingularEventSender : public Component {
  void OnStart() override;
  void OnDisable() override;
};

}  // namespace recollect
