// The fixture of the tour through every screen: the app as it ships, with its local clients and
// past its time without ads. A test fails at its end on whatever the inspector has found, and on
// every still stop that stayed awake.
//
// With RECOLLECT_SHOTS set to a folder, each screen is written as `<name>-<language>-<width>.png`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/language.h"
#include "host/files/temporary_folder.h"
#include "support/game_test.h"
#include "support/rest_guard.h"
#include "support/screen_checks.h"

namespace recollect {

class Tour : public GameTest {
 protected:
  explicit Tour(MemoryGames game = MemoryGames::PairsOfCards);

  void Assemble() override;
  void TearDown() override;

  /// Under the sanitizers, which look for other things, in one only.
  void InEveryLanguage(const std::function<void()>& visit);
  void AtEverySize(const std::function<void()>& visit);

  /// A still stop is rested at after its inspection: a player may look at it for a long time.
  enum class Stop : std::uint8_t { Still, Moving };

  /// Inspects the screen as it is.
  void Inspect(std::string_view name, Stop stop = Stop::Still);
  void InspectAtEverySize(std::string_view name, Stop stop = Stop::Still);
  /// For a screen whose texts follow a change of language.
  void InspectEveryWay(std::string_view name, Stop stop = Stop::Still);
  std::string ShotName(std::string_view name);

  /// Without the loading screen, or an ad on the way.
  void JumpTo(std::string_view scene);

  ScreenInspector inspector{*this};
  RestGuard rests{*this};

 private:
  TemporaryFolder folder_;
};

}  // namespace recollect
