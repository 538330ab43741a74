// The fairground wheel: four, six or eight lamps around a hub that shows the countdown.
#pragma once

#include <vector>

#include "games/common/countdown_dial.h"
#include "games/tap_colors/color_button.h"

namespace recollect {

class TC_GamePanel : public Component {
 public:
  /// The colour must be one of this panel's.
  TC_ColorButtonScript& ButtonOf(TC_GameColors color) const;
  TC_ColorButtonScript& TurnOn(TC_GameColors color);
  void TurnOff(TC_GameColors color) { ButtonOf(color).TurnOff(); }
  void TurnAllOn();
  void TurnAllOff();
  void ShowErrorLight() { ErrorLight->Show(); }
  /// A light runs round the wheel for as long as the panel lives.
  void Discoteque(float secondsPerLight);

  std::vector<Ref<TC_ColorButtonScript>> buttons_;  ///< Clockwise.
  Ref<CountdownDial> TimeBar;
  Ref<Node> ErrorLight;

 private:
  Routine TurnOnRandomDiscoLight(float secondsPerLight);
};

/// Named "GamePanel", and as large as its parent. Its lamps are dark and its time bar is hidden.
TC_GamePanel& AddColorPanel(Node& parent, TC_PanelModes panelMode);

}  // namespace recollect
