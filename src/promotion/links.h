// Adds campaign parameters to store links, and opens them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace recollect::Utilities {

/// Names and values, in order of first appearance.
using UrlParams = std::vector<std::pair<std::string, std::string>>;

/// Whether it is an absolute http or https address. One that is not is logged, unless it is empty.
bool CheckValidURL(std::string_view url);

std::string GetNonParamsURL(std::string_view url);
/// Of a repeated name, the first place and the last value count.
UrlParams GetURLParams(std::string_view url);
/// What the link already has is escaped once more; campaign reports know the links in that form.
std::string AddParamsToURL(std::string_view url, const UrlParams& parameters);

/// Opens a valid link in the browser and ignores any other.
void OpenURL(std::string_view url);

}  // namespace recollect::Utilities
