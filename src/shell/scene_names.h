// The scenes that are not games; a game's scene bears the game's `MemberName`.
#pragma once

namespace recollect::scene {

inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kIntro = "Intro";
inline constexpr const char* kLoading = "LoadingScene";
inline constexpr const char* kMenu = "Menu";
inline constexpr const char* kDailyChallenge = "DailyChallenge";
inline constexpr const char* kDailyResults = "DailyFin";

}  // namespace recollect::scene
