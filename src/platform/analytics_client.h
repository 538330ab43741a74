// The back end that counts what players do.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace recollect {

using EventValue = std::variant<std::string, double, std::int64_t>;

struct EventParameter {
  std::string name;
  EventValue value;

  bool operator==(const EventParameter&) const = default;
};

enum class DependencyStatus : std::uint8_t { Available, Unavailable };
enum class ConsentType : std::uint8_t {
  AnalyticsStorage,
  AdStorage,
  AdUserData,
  AdPersonalization
};

class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;

  /// Finds out whether the client has what it needs to work.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetConsent(ConsentType type, bool granted) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

}  // namespace recollect
