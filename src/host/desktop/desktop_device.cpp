/*
 * Answers questions about the machine from the environment, the kernel and SDL, asked afresh at
 * each call, with nothing stored. Opening an address is the one action, and it has to pass
 * `MayOpenInBrowser` first.
 */
#include "host/desktop/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>

#include "engine/log.h"
#include "host/common/web_address.h"

namespace recollect {

std::string DesktopDevice::Locale() const {
  // The first variable that is set and not empty decides, even when it yields no locale:
  // `LC_ALL=C` gives an empty string though `LANG` may name a language.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    std::string_view locale = value;
    // Cuts off the encoding and the modifier: `de_DE.UTF-8` becomes `de_DE`. With neither, the
    // whole value stays.
    locale = locale.substr(0, locale.find_first_of(".@"));
    return locale == "C" || locale == "POSIX" ? "" : std::string(locale);
  }
  return "";
}

std::string DesktopDevice::Model() const {
  utsname system{};
  uname(&system);
  return std::string(system.sysname) + " " + system.machine;
}

int DesktopDevice::MemoryMegabytes() const { return SDL_GetSystemRAM(); }

NetworkReachability DesktopDevice::Reachability() const {
  ifaddrs* interfaces = nullptr;
  // Where the system will not say, let the requests find out.
  if (getifaddrs(&interfaces) != 0) return NetworkReachability::ReachableViaLocalAreaNetwork;
  bool connected = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    // An interface without an address has a null `ifa_addr`.
    const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
    // Masking both flags and comparing with one asks for a running interface that is not the
    // loopback.
    connected |= (family == AF_INET || family == AF_INET6) &&
                 (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return connected ? NetworkReachability::ReachableViaLocalAreaNetwork
                   : NetworkReachability::NotReachable;
}

bool DesktopDevice::OpenUrl(std::string_view url) {
  if (!MayOpenInBrowser(url)) return false;
  // SDL passes the address to the desktop's opener as one argument, with no shell between.
  if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
  LogWarning("Cannot open {}: {}", url, SDL_GetError());
  return false;
}

}  // namespace recollect
