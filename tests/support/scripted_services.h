// The analytics, attribution, remote-values, push and image clients of a test: they note what they
// are told, and answer in the next frame with whatever the test has set.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/attribution_client.h"
#include "platform/clients.h"
#include "platform/image_client.h"
#include "platform/push_client.h"
#include "platform/remote_config_client.h"

namespace recollect {

/// Events as "name" or "name key=value key=value", in the order in which they came.
using EventLines = std::vector<std::string>;

/// Posts answers, or keeps them back from `Hold` until `Release`.
class ScriptedAnswers {
 public:
  void Hold() { holding_ = true; }
  void Release();

 protected:
  void Answer(std::function<void()> answer);

 private:
  bool holding_ = false;
  std::vector<std::function<void()>> held_;
};

class ScriptedAnalytics : public AnalyticsClient, public ScriptedAnswers {
 public:
  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  void SetConsent(ConsentType type, bool granted) override { consents[type] = granted; }
  void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

  DependencyStatus dependencies = DependencyStatus::Available;
  std::map<ConsentType, bool> consents;
  EventLines events;
};

class ScriptedAttribution : public AttributionClient {
 public:
  void SetGlobalProperty(const std::string& name, const std::string& value,
                         bool /*replace*/) override {
    properties[name] = value;
  }
  void Start() override { ++starts; }
  bool IsInitialized() const override { return works && starts > 0; }
  void RegisterTokenForUninstall(const std::string& token) override { tokens.push_back(token); }
  void SendEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
  void ReportAdRevenue(const AdRevenueReport& report) override { revenue.push_back(report); }

  bool works = true;
  int starts = 0;
  std::map<std::string, std::string> properties;
  std::vector<std::string> tokens;
  EventLines events;
  std::vector<AdRevenueReport> revenue;
};

class ScriptedRemoteConfig : public RemoteConfigClient, public ScriptedAnswers {
 public:
  void FetchAndActivate(std::function<void(const FetchResult&)> done) override;
  std::string GetValue(std::string_view key) const override;

  std::map<std::string, std::string, std::less<>> values;
  FetchResult result;
  int fetches = 0;
};

class ScriptedPush : public PushClient, public ScriptedAnswers {
 public:
  void Listen(std::function<void(const PushMessage&)> received) override {
    deliver = std::move(received);
  }
  void RequestToken(std::function<void(const std::string&)> done) override;

  std::string token = "scripted-token";
  std::function<void(const PushMessage&)> deliver;
};

class ScriptedImages : public ImageClient, public ScriptedAnswers {
 public:
  void Load(const std::string& url, std::function<void(const std::string&)> done) override;

  /// By address; any other fails.
  std::map<std::string, std::string> sprites;
  std::vector<std::string> requested;
};

/// Every `EngineTest` has these. They can be set before the launch, and last through a restart.
class ScriptedServices {
 public:
  ScriptedAnalytics& analytics() { return *analytics_; }
  ScriptedAttribution& attribution() { return *attribution_; }
  ScriptedRemoteConfig& remoteConfig() { return *remoteConfig_; }
  ScriptedPush& push() { return *push_; }
  ScriptedImages& images() { return *images_; }

 protected:
  void InstallScriptedServices(Clients& clients) const;

 private:
  std::shared_ptr<ScriptedAnalytics> analytics_ = std::make_shared<ScriptedAnalytics>();
  std::shared_ptr<ScriptedAttribution> attribution_ = std::make_shared<ScriptedAttribution>();
  std::shared_ptr<ScriptedRemoteConfig> remoteConfig_ = std::make_shared<ScriptedRemoteConfig>();
  std::shared_ptr<ScriptedPush> push_ = std::make_shared<ScriptedPush>();
  std::shared_ptr<ScriptedImages> images_ = std::make_shared<ScriptedImages>();
};

}  // namespace recollect
