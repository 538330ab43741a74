/*
 * Runs one routine for each entry, which waits for its dependencies in turn and then starts its
 * service.
 */
#include "foundation/initialization_order.h"

#include "engine/log.h"
#include "engine/runtime.h"

namespace recollect {
namespace {

constexpr float kTestIntervalSeconds = 1;

using Entry = InitializableSystemInitializationOrder::SystemInitializationDependencies;

bool IsSet(const Ref<InitializableSystem>& system) {
  if (!system) LogError("[InitializableSystemInitializationOrder] Skipped an empty reference");
  return static_cast<bool>(system);
}

Routine StartWhenReady(Entry entry) {
  const float start = RealTime();
  for (const auto& dependency : entry.dependencies) {
    if (!IsSet(dependency)) continue;
    // All waits count from the same start: with a timeout of 10, a first wait of 7 seconds leaves
    // 3 for the next.
    co_await dependency->WaitToInitializeOrTimeOut(start, entry.secondsTimeout,
                                                   kTestIntervalSeconds);
  }
  // Reached after a timeout too, so a dependency may not have passed.
  if (IsSet(entry.initializableSystem)) entry.initializableSystem->StartInitialization();
}

}  // namespace

void InitializableSystemInitializationOrder::OnStart() {
  for (const Entry& entry : _parallelInitializations) StartRoutine(StartWhenReady(entry));
}

}  // namespace recollect
