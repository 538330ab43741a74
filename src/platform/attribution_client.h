// The back end that ties installs and revenue to the campaigns that brought them.
#pragma once

#include <string>
#include <vector>

#include "platform/analytics_client.h"

namespace recollect {

/// One paid impression. The texts after `revenue` are empty where they are not known.
struct AdRevenueReport {
  std::string platform;
  std::string currency;
  double revenue = 0;
  std::string networkName;
  std::string unitId;
  std::string unitName;
  std::string impressionId;
  std::string placementName;
  std::string type;
};

class AttributionClient {
 public:
  virtual ~AttributionClient() = default;

  virtual void SetGlobalProperty(const std::string& name, const std::string& value,
                                 bool replace) = 0;
  virtual void Start() = 0;
  virtual bool IsInitialized() const = 0;
  /// The push token, by which the service notices that the app was removed.
  virtual void RegisterTokenForUninstall(const std::string& token) = 0;

  /// No two parameters have the same name.
  virtual void SendEvent(const std::string& name,
                         const std::vector<EventParameter>& parameters) = 0;
  virtual void ReportAdRevenue(const AdRevenueReport& report) = 0;
};

}  // namespace recollect
