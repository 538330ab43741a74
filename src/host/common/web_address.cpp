/*
 * Asks the engine's `IsWebLink` and logs a refusal.
 */
#include "host/common/web_address.h"

#include "engine/log.h"
#include "engine/web_link.h"

namespace recollect {

bool MayOpenInBrowser(std::string_view url) {
  if (IsWebLink(url)) return true;
  // The `:?` escapes control characters such as line breaks.
  LogWarning("Not opening {:?}: it is not an http or https address", url);
  return false;
}

}  // namespace recollect
