// Gives a host the clients that stand in for the outside services.
#pragma once

#include <memory>
#include <string>

#include "host/base/host_base.h"
#include "host/files/folder.h"

namespace recollect {

struct LocalClientOptions {
  std::shared_ptr<Folder> dataFolder;  ///< Belongs to this process; never empty.
  std::string remoteConfig;  ///< A file or an http(s) address; empty for the bundled values.
  double maxDownloadSeconds = 20;
  /// For a virtual clock: the real time that frames may wait for a download (see `HttpFetcher`).
  double headStartSeconds = 0;
  /// How long the main thread may be stuck before that is reported; 0 where frames run on command.
  double stuckSeconds = 0;
};

/// Fills `host.clients()`. Called once, before the engine launches.
void InstallLocalClients(HostBase& host, const LocalClientOptions& options);

}  // namespace recollect
