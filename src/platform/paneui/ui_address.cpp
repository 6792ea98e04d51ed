/*
 * Builds and takes apart item addresses; the parts are views into the caller's text, which must
 * outlive them.
 */
#include "paneui/ui_address.h"

namespace paneui {

std::string ItemUrl(std::string_view packageId, std::string_view itemId) {
  std::string url(kUrlPrefix);
  url.append(packageId).append(itemId);
  return url;
}

std::optional<std::string_view> UrlBody(std::string_view url) {
  if (!url.starts_with(kUrlPrefix)) return std::nullopt;
  return url.substr(kUrlPrefix.size());
}

std::optional<NamedItem> SplitNamedItem(std::string_view reference) {
  const auto slash = reference.find('/');
  // "a/b/c" gives "a" and "b/c"; an empty half, as in "/b" or "a/", gives none.
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == reference.size()) return std::nullopt;
  return NamedItem{reference.substr(0, slash), reference.substr(slash + 1)};
}

}  // namespace paneui
