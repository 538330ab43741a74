// What the desktop and the headless host do alike.
#pragma once

#include <atomic>
#include <utility>

#include "host/common/work_queue.h"
#include "host/files/json_store.h"
#include "host/painting/bundled_assets.h"
#include "platform/host.h"

namespace recollect {

class HostBase : public Host {
 public:
  BundledAssets& assets() override { return assets_; }
  JsonStore& store() override { return store_; }

  void Post(std::function<void()> work) override { work_.Post(std::move(work)); }
  bool RunPostedWork() override { return work_.RunPosted(); }
  /// Work that was posted after the last `RunPostedWork`.
  bool HasPostedWork() { return work_.HasWaiting(); }

  /// The main thread sleeps until something is due, and is not stuck meanwhile. Any thread may ask.
  bool IsResting() const { return resting_; }

 protected:
  explicit HostBase(std::shared_ptr<Files> dataFiles) : store_(std::move(dataFiles)) {}

  void SetResting(bool resting) { resting_ = resting; }

 private:
  std::atomic<bool> resting_ = false;
  BundledAssets assets_;
  JsonStore store_;
  WorkQueue work_;
};

}  // namespace recollect
