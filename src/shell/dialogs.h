// The looks of the shell's dialogs.
#pragma once

#include "engine/node.h"

namespace recollect {

class ExitPopup;
class RatePopup;
class SettingsPopup;

ExitPopup& AddExitPopup(Node& parent);
RatePopup& AddRatePopup(Node& parent);
SettingsPopup& AddSettingsPopup(Node& parent);

}  // namespace recollect
