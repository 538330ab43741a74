// What the game may know about the machine that it runs on, and the little that it may ask of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace recollect {

enum class NetworkReachability : std::uint8_t {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

class Device {
 public:
  virtual ~Device() = default;

  /// Language and country, as in "es_ES"; either may be missing.
  virtual std::string Locale() const = 0;
  /// The locale's country, as in "ES"; empty when it names none.
  std::string Country() const {
    const std::string locale = Locale();
    const std::size_t separator = locale.find('_');
    return separator == std::string::npos ? "" : locale.substr(separator + 1);
  }
  virtual std::string Model() const = 0;
  virtual int MemoryMegabytes() const = 0;
  virtual std::string AppVersion() const = 0;
  virtual NetworkReachability Reachability() const = 0;
  /// In units of gravity; zero without a sensor.
  virtual std::array<float, 3> Acceleration() const = 0;

  /// Opens an http or https address in the browser. Anything else is logged and refused.
  virtual bool OpenUrl(std::string_view url) = 0;
};

}  // namespace recollect
