// The files that the game keeps in its data folder, each written whole by `Files::Replace`.
#pragma once

#include <array>
#include <string_view>

namespace recollect {

inline constexpr const char* kStoreFile = "prefs.json";
inline constexpr const char* kStoreBackup = "prefs.json.bak";
inline constexpr const char* kRemoteValuesFile = "remote_values.json";
inline constexpr const char* kPushTokenFile = "push_token";

inline constexpr std::array<std::string_view, 4> kKeptFiles{kStoreFile, kStoreBackup,
                                                            kRemoteValuesFile, kPushTokenFile};

}  // namespace recollect
