// The fixture of every test that needs a running engine. It is a `Simulator` (time, hands and eyes)
// and a `CapturedLog`, with actions that fail the test when a player could not have made them.
//
//     TEST_F(EngineTest, ADoorOpensWhenItsHandleIsTapped) {
//       AddDoor(Stage());
//       Tap("Handle");
//       Step(2);
//       EXPECT_EQ(TextOf("Sign"), "Open");
//     }
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime.h"
#include "host/headless/simulator.h"
#include "support/captured_log.h"
#include "support/scripted_services.h"

namespace recollect {

/// Sets the zone of the process while it lives.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone);
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
  ~ScopedTimeZone();

 private:
  std::optional<std::string> previous_;
};

/// A test runs in UTC, whatever the machine's zone, from Saturday 2026-03-07 10:00.
class EngineTest : public testing::Test,
                   public CapturedLog,
                   public ScriptedServices,
                   private ScopedTimeZone,
                   public Simulator {
 public:
  explicit EngineTest(HeadlessOptions options = {});

  /// The root of the running scene, which is empty unless `Assemble` says otherwise.
  Node& Stage();

  /// Fails the test unless the node can be tapped now.
  void Tap(std::string_view name);
  /// Turns the wheel until the node is in view; fails the test if it never is.
  void ScrollTo(std::string_view name);
  /// These fail the test when the time runs out.
  bool StepUntil(const std::function<bool()>& done, double limitSeconds = 30);
  bool WaitFor(std::string_view name, double limitSeconds = 30);
  bool WaitForScene(std::string_view scene, double limitSeconds = 30);
  /// Waits until the node can be tapped, then taps it.
  void WaitAndTap(std::string_view name, double limitSeconds = 30);

  /// The middle of a node in pixels; fails the test if there is no such node.
  Vec2 CentreOf(std::string_view name);

  /// An area and city, such as "Europe/Madrid". The moment stays the same.
  static void SetTimeZone(const char* zone);
  /// Sets the date to a local time such as "2026-03-07T10:00:00".
  void SetNow(std::string_view localTime);

  /// One line for each text and control on the screen, to explain a failure.
  std::string DescribeScreen();

 protected:
  /// Adds clients to `host()` and scenes to `engine()` before each launch. By default there is one
  /// empty scene, "Stage".
  virtual void Assemble();

 private:
  /// Makes a text code that no table has an error in the log.
  Referable missingTextWatch_;
};

}  // namespace recollect
