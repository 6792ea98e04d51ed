#pragma once
// Item addresses: "ui://" followed by the package id and the item id, written together
// ("ui://l0g1nw1"). Authors may also write "ui://Package/Item" with the two names.

#include <optional>
#include <string>
#include <string_view>

namespace paneui {

inline constexpr std::string_view kUrlPrefix = "ui://";

std::string ItemUrl(std::string_view packageId, std::string_view itemId);

// The part after "ui://"; none when the text is not an item address.
std::optional<std::string_view> UrlBody(std::string_view url);

// "Package/Item" split at its first "/"; none without one.
struct NamedItem {
  std::string_view package;
  std::string_view item;
};
std::optional<NamedItem> SplitNamedItem(std::string_view reference);

}  // namespace paneui
