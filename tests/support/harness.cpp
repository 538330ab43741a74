/*
 * Joins the simulator, the log and the scripted services into one fixture, and turns actions that
 * a player could not make into test failures with a description of the screen. Building the
 * fixture launches nothing; the first action does, and the callback given to the simulator then
 * installs the services and calls Assemble.
 */
#include "support/harness.h"

#include <cstdlib>
#include <ctime>

#include "foundation/localization.h"

namespace recollect {

ScopedTimeZone::ScopedTimeZone(const char* zone) {
  // Kept empty when TZ was not set, so that the destructor unsets it instead of leaving a value
  // behind.
  if (const char* previous = std::getenv("TZ")) previous_ = previous;
  EngineTest::SetTimeZone(zone);
}

ScopedTimeZone::~ScopedTimeZone() {
  previous_ ? setenv("TZ", previous_->c_str(), 1) : unsetenv("TZ");
  tzset();
}

EngineTest::EngineTest(HeadlessOptions options)
    : ScopedTimeZone("UTC"),
      Simulator(
          [this](HeadlessHost&, Engine&) {
            // Comes before Assemble, so that an override can replace single clients. The callback
            // runs after construction, which is why the virtual call reaches the derived class.
            InstallScriptedServices(host().clients());
            Assemble();
          },
          std::move(options)) {
  // The logged error makes CapturedLog fail the test, unless the test allowed it.
  Localization::OnTextMissing.Subscribe(
      missingTextWatch_, [](std::string_view code) { LogError("No text has the code {}", code); });
}

void EngineTest::Assemble() {
  engine().scenes().Add("Stage", [](Node&) {});
}

Node& EngineTest::Stage() {
  Launch();
  return engine().scenes().activeRoot();
}

void EngineTest::Tap(std::string_view name) {
  if (!TryTap(name)) ADD_FAILURE() << "Cannot tap " << name << DescribeScreen();
}

void EngineTest::ScrollTo(std::string_view name) {
  if (!TryScrollTo(name)) ADD_FAILURE() << "Cannot scroll to " << name << DescribeScreen();
}

bool EngineTest::StepUntil(const std::function<bool()>& done, double limitSeconds) {
  // The qualified name picks the simulator's version; without it the function would call itself.
  if (Simulator::StepUntil(done, limitSeconds)) return true;
  ADD_FAILURE() << "Still waiting after " << limitSeconds << " s" << DescribeScreen();
  return false;
}

bool EngineTest::WaitFor(std::string_view name, double limitSeconds) {
  SCOPED_TRACE(fmt::format("waiting to see {}", name));
  return StepUntil([&] { return Sees(name); }, limitSeconds);
}

bool EngineTest::WaitForScene(std::string_view scene, double limitSeconds) {
  SCOPED_TRACE(fmt::format("waiting for the scene {}", scene));
  return StepUntil([&] { return SceneName() == scene; }, limitSeconds);
}

void EngineTest::WaitAndTap(std::string_view name, double limitSeconds) {
  SCOPED_TRACE(fmt::format("waiting to tap {}", name));
  // A timeout has already been recorded by StepUntil, so no tap is tried and no second failure
  // added.
  if (StepUntil([&] { return CanTap(name); }, limitSeconds)) Tap(name);
}

Vec2 EngineTest::CentreOf(std::string_view name) {
  if (const std::optional<SeenNode> seen = Find(name)) return seen->rect.Centre();
  // A node that is not seen on the screen still has a place, so its own rectangle serves.
  if (const Node* node = FindNode(name)) return node->PixelRect().Centre();
  ADD_FAILURE() << "There is no " << name << DescribeScreen();
  return {0, 0};
}

void EngineTest::SetTimeZone(const char* zone) {
  setenv("TZ", zone, 1);
  tzset();
}

void EngineTest::SetNow(std::string_view localTime) {
  // Read in the zone then in force, so set the zone first: 10:00 in Madrid in winter is 09:00 UTC.
  const std::optional<std::int64_t> seconds = ParseLocalTime(localTime);
  ASSERT_TRUE(seconds) << localTime << " is not a local time";
  host().clock().SetUnixMilliseconds(*seconds * 1000);
}

std::string EngineTest::DescribeScreen() {
  std::string description = "\nOn the screen of " + SceneName() + ":";
  for (const SeenNode& node : Screen()) {
    // Nodes with neither text nor control are left out, to keep the message short.
    if (!node.text && !node.isControl) continue;
    description += fmt::format("\n  {}{}{}", node.path, node.text ? " \"" + *node.text + "\"" : "",
                               node.tappable ? " (tappable)" : "");
  }
  return description;
}

}  // namespace recollect
