// The analytics, attribution and push clients of a game that sends nothing anywhere: events go to
// files in the data folder.
#pragma once

#include <map>
#include <string>

#include "host/files/folder.h"
#include "host/services/event_log.h"
#include "platform/attribution_client.h"
#include "platform/host.h"
#include "platform/push_client.h"

namespace recollect {

class LocalAnalytics : public AnalyticsClient {
 public:
  LocalAnalytics(Host& host, std::shared_ptr<Folder> dataFolder)
      : host_(host), log_(std::move(dataFolder), "analytics.jsonl") {}

  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  /// There is nobody to share with, and so nothing to consent to.
  void SetConsent(ConsentType /*type*/, bool /*granted*/) override {}
  void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
    log_.Append(name, parameters);
  }

 private:
  Host& host_;
  EventLog log_;
};

class LocalAttribution : public AttributionClient {
 public:
  explicit LocalAttribution(std::shared_ptr<Folder> dataFolder)
      : log_(std::move(dataFolder), "attribution.jsonl") {}

  void SetGlobalProperty(const std::string& name, const std::string& value, bool replace) override;
  /// Records "session_start" with the global properties.
  void Start() override;
  bool IsInitialized() const override { return started_; }
  /// Removing the game removes its records too, so there is no use for the token.
  void RegisterTokenForUninstall(const std::string& /*token*/) override {}
  void SendEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
    log_.Append(name, parameters);
  }
  /// Records "ad_revenue".
  void ReportAdRevenue(const AdRevenueReport& report) override;

 private:
  EventLog log_;
  std::map<std::string, std::string> properties_;
  bool started_ = false;
};

/// Gives each installation a random token. No message ever comes.
class LocalPush : public PushClient {
 public:
  LocalPush(Host& host, std::shared_ptr<Folder> dataFolder)
      : host_(host), dataFiles_(std::move(dataFolder)) {}

  void Listen(std::function<void(const PushMessage&)> /*received*/) override {}
  void RequestToken(std::function<void(const std::string&)> done) override;

 private:
  Host& host_;
  std::shared_ptr<Folder> dataFiles_;
};

}  // namespace recollect
