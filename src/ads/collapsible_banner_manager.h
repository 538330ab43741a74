// Decides which games get a collapsible banner, one that opens large and can be folded down, and
// replaces it by a normal one when its time is up. A screen that wants this calls its banner
// operations instead of the ads service's; none does at present.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/initializable_system.h"

namespace recollect {

struct CollapsibleBannerConfiguration {
  int Enabled = 1;  ///< Anything but 1 passes the caller's wish on unchanged.
  int StartingGame = 2;
  int Frequency = 2;  ///< From then on, one new game in so many.
  int MaxSecondsInGame = 30;

  void RemoveNegatives();
};

/// Once started it stays `PENDING`: nothing may wait for it to pass.
class CollapsibleBannerManager : public SingletonInitializableSystem<CollapsibleBannerManager> {
 public:
  static constexpr std::string_view CURRENT_GAME = "512~wov276ka.)+;ub3t33rb+";

  bool printLog = false;
  bool DEBUG_forceCollapsibleAlways = false;
  Signal<bool> OnCollapsibleBannerChangedVisibility;

  void ShowBanner(bool isCollapsible, bool newGame);
  void HideBanner();
  void DestroyBanner();

  bool IsEnabled() const { return config_.Enabled == 1; }
  bool isCollapsibleBannerVisible() const { return visible_; }
  const CollapsibleBannerConfiguration& configuration() const { return config_; }
  void SetCollapsibleBannerCofiguration(const CollapsibleBannerConfiguration& config) {
    config_ = config;
  }

 private:
  enum class Stage : std::uint8_t { NoCollapsibles, Collapsibles };
  enum class CollapsibleAction : std::uint8_t { Start, Stop, Pause, Resume };

  void OnCreate() override;
  void OnStart() override {}
  void Initialize() override;

  /// Counts a new game, and says whether it gets a collapsible banner.
  bool CountNewGame(bool isCollapsible);
  void Act(CollapsibleAction action);
  Routine CountVisibleTime();
  void Trace(const std::string& line) const;

  CollapsibleBannerConfiguration config_;
  Stage stage_ = Stage::NoCollapsibles;
  int currentGame_ = 0;
  int gamesToCollapsible_ = 0;
  int elapsedSeconds_ = 0;
  RoutineHandle timer_;
  bool gameHasCollapsible_ = false;
  bool visible_ = false;
};

}  // namespace recollect
