/*
 * Notes events as lines of text and answers requests through a queue that a test can stop. Every
 * request wraps its callback in a closure and hands it to Answer, which posts it to the host or,
 * between Hold and Release, stores it. The closures read the scripted value when they run, so a
 * test may still change it after the request was made.
 */
#include "support/scripted_services.h"

#include <fmt/core.h>

#include <utility>

#include "engine/runtime.h"
#include "platform/host.h"

namespace recollect {
namespace {

std::string LineOf(std::string line, const std::vector<EventParameter>& parameters) {
  for (const EventParameter& parameter : parameters) {
    // Formats whichever type the value holds: "play" with level 3 and score 20 gives "play level=3
    // score=20".
    std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
               parameter.value);
  }
  return line;
}

}  // namespace

void ScriptedAnswers::Release() {
  holding_ = false;
  // The flag is cleared first, or Answer would store each one again. They go out in the order in
  // which they were asked for.
  for (auto& answer : std::exchange(held_, {})) Answer(std::move(answer));
}

void ScriptedAnswers::Answer(std::function<void()> answer) {
  holding_ ? held_.push_back(std::move(answer)) : TheHost().Post(std::move(answer));
}

void ScriptedAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
  Answer([this, done = std::move(done)] { done(dependencies); });
}

void ScriptedAnalytics::LogEvent(const std::string& name,
                                 const std::vector<EventParameter>& parameters) {
  events.push_back(LineOf(name, parameters));
}

void ScriptedAttribution::SendEvent(const std::string& name,
                                    const std::vector<EventParameter>& parameters) {
  events.push_back(LineOf(name, parameters));
}

void ScriptedRemoteConfig::FetchAndActivate(std::function<void(const FetchResult&)> done) {
  ++fetches;
  Answer([this, done = std::move(done)] { done(result); });
}

std::string ScriptedRemoteConfig::GetValue(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? "" : found->second;
}

void ScriptedPush::RequestToken(std::function<void(const std::string&)> done) {
  Answer([this, done = std::move(done)] { done(token); });
}

void ScriptedImages::Load(const std::string& url, std::function<void(const std::string&)> done) {
  requested.push_back(url);
  // An address with no sprite yields an empty string, and the lookup leaves an entry for it in the
  // map.
  Answer([this, url, done = std::move(done)] { done(sprites[url]); });
}

void ScriptedServices::InstallScriptedServices(Clients& clients) const {
  clients.analytics = analytics_;
  clients.attribution = attribution_;
  clients.remoteConfig = remoteConfig_;
  clients.push = push_;
  clients.images = images_;
}

}  // namespace recollect
