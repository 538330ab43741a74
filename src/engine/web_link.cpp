/*
 * Cuts the URL at its first "://" and tests the scheme, without regard to case, then the host and
 * the characters.
 */
#include "engine/web_link.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace recollect {

bool IsWebLink(std::string_view url) {
  constexpr std::string_view kSeparator = "://";
  const std::size_t schemeEnd = url.find(kSeparator);
  if (schemeEnd == std::string_view::npos) return false;
  std::string scheme(url.substr(0, schemeEnd));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string_view rest = url.substr(schemeEnd + kSeparator.size());
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  return (scheme == "http" || scheme == "https") && !host.empty() &&
         host.find(' ') == std::string_view::npos &&
         std::none_of(url.begin(), url.end(), [](unsigned char c) { return std::iscntrl(c) != 0; });
}

}  // namespace recollect
