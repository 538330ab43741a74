#include "host/common/web_address.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/log.h"

namespace recollect {

bool MayOpenInBrowser(std::string_view url) {
  std::string lower(url);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool isWeb = lower.starts_with("http://") || lower.starts_with("https://");
  const bool isPlain =
      std::none_of(url.begin(), url.end(), [](unsigned char c) { return std::iscntrl(c) != 0; });
  if (isWeb && isPlain) return true;
  LogWarning("Not opening {:?}: it is not an http or https address", url);
  return false;
}

}  // namespace recollect
