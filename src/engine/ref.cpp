/*
 * Ends the program through Fatal when an empty Ref is followed.
 */
#include "engine/ref.h"

#include "engine/log.h"

namespace recollect {

void FailOnEmptyRef() { Fatal("An empty Ref was used: its target is gone, or was never wired"); }

}  // namespace recollect
