// What the desktop and the headless host do alike.
#pragma once

#include <utility>

#include "host/common/bundled_assets.h"
#include "host/common/json_store.h"
#include "host/common/work_queue.h"
#include "platform/host.h"

namespace recollect {

// Holds the assets, the store and the queue of posted work for a derived host. Posted work waits
// in the queue until RunPostedWork is called.
class HostBase : public Host {
 public:
  BundledAssets& assets() override { return assets_; }
  JsonStore& store() override { return store_; }

  void Post(std::function<void()> work) override { work_.Post(std::move(work)); }
  void RunPostedWork() override { work_.RunPosted(); }

 protected:
  // The files given here are where the store keeps its data, on disk or in memory.
  explicit HostBase(std::shared_ptr<Files> dataFiles) : store_(std::move(dataFiles)) {}

 private:
  BundledAssets assets_;
  JsonStore store_;
  WorkQueue work_;
};

}  // namespace recollect
