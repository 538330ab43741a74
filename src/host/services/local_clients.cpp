#include "host/services/local_clients.h"

#include "platform/clients.h"

namespace recollect {

void InstallLocalClients(HostBase& host, const LocalClientOptions& /*options*/) {
  host.clients() = {};
}

}  // namespace recollect
