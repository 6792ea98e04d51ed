#pragma once
// Makes the objects of package items. An extension registered for an item address replaces the plain
// component the item would give with one that the creator makes (and may give a script peer); the
// factory then builds it from the item like any other.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "paneui/component.h"
#include "paneui/package.h"

namespace paneui {

class ObjectFactory {
 public:
  using Creator = std::function<std::shared_ptr<UIComponent>()>;

  // The most component levels one object builds: deeper, an item is taken to hold itself.
  static constexpr int kDeepestNesting = 32;

  // `url` in either address form; a later registration for the same address replaces the earlier one.
  static void SetPackageItemExtension(const std::string& url, Creator creator);
  static void RemoveAllExtensions();

  // The built object of a component, button or image item; null for other kinds. An extension whose
  // creator gives null falls back to the plain component.
  static std::shared_ptr<UIObject> NewObject(const std::shared_ptr<PackageItem>& item);
  // A plain object of a kind: "component", "button", "text", "image", "input", "list", "progress",
  // "slider", "loader" or "combo"; null for any other.
  static std::shared_ptr<UIObject> NewObject(std::string_view kind);
};

// Adds to `component` the children its package item describes, in order.
void BuildChildren(UIComponent& component, PackageItem& item);

}  // namespace paneui
