// The clients of the outside services. Each is declared in a header of its own beside this one.
#pragma once

#include <memory>

namespace recollect {

class ConsentClient;

/// Filled by whoever sets up the host: with the local clients in the game, with scripted ones in
/// a test. A client always answers in a later frame, never inside the call.
struct Clients {
  std::shared_ptr<ConsentClient> consent;
};

}  // namespace recollect
