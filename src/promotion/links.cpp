/*
 * Takes store links apart and puts them together again with campaign parameters, and opens links
 * in the browser. AddParamsToURL reads the link's own parameters, lets the new ones replace or
 * follow them, and escapes them all.
 */
#include "promotion/links.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/text_scan.h"
#include "engine/web_link.h"
#include "platform/device.h"
#include "platform/host.h"

namespace recollect::Utilities {
namespace {

// '%' and '+' belong here because Escape writes them itself. An existing "%20" therefore becomes
// "%2520".
constexpr std::string_view kEscaped = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // Where char is signed, a byte above 127 would be negative and could not be written as two hex
    // digits.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < ' ' || byte > '~' || kEscaped.find(c) != std::string_view::npos) {
      escaped += fmt::format("%{:02x}", byte);
    } else {
      escaped += c == ' ' ? '+' : c;
    }
  }
  return escaped;
}

void Put(UrlParams& parameters, std::string_view name, std::string_view value) {
  for (auto& parameter : parameters) {
    if (parameter.first != name) continue;
    // Overwriting in place keeps the parameter's position in the link.
    parameter.second = value;
    return;
  }
  parameters.emplace_back(name, value);
}

}  // namespace

bool CheckValidURL(std::string_view url) {
  if (IsWebLink(url)) return true;
  if (!url.empty()) LogWarning("[KVX-CrossPromo] Ignored {:?}: not an http or https link", url);
  return false;
}

std::string GetNonParamsURL(std::string_view url) {
  return std::string(url.substr(0, url.find('?')));
}

UrlParams GetURLParams(std::string_view url) {
  UrlParams parameters;
  const auto sections = Split(url, '?');
  if (sections.size() < 2) return parameters;
  for (const std::string_view piece : Split(sections[1], '&')) {
    const auto sides = Split(piece, '=');
    Put(parameters, sides[0], sides.size() > 1 ? sides[1] : "");
  }
  return parameters;
}

std::string AddParamsToURL(std::string_view url, const UrlParams& parameters) {
  // "base?id=a.b&pcn=old" with a new pcn of "CP_BNR.X" becomes "base?id=a.b&pcn=CP_BNR.X".
  UrlParams all = GetURLParams(url);
  for (const auto& [name, value] : parameters) Put(all, name, value);
  std::string link = GetNonParamsURL(url);
  // The first parameter takes '?' and the later ones '&'. With no parameters the link gets
  // neither.
  char separator = '?';
  for (const auto& [name, value] : all)
    link += std::exchange(separator, '&') + Escape(name) + '=' + Escape(value);
  return link;
}

void OpenURL(std::string_view url) {
  if (CheckValidURL(url)) TheHost().device().OpenUrl(url);
}

}  // namespace recollect::Utilities
