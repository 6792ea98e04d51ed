// The package settings of loaders (what they show and how it fills their box), of combo boxes (their
// choices) and of draggable children.

#include <algorithm>
#include <optional>
#include <string>

#include "paneui/combo_box.h"
#include "paneui/load_errors.h"
#include "paneui/loader.h"
#include "paneui/package.h"
#include "paneui/ui_address.h"
#include "paneui/widget_description.h"

namespace paneui {
namespace {

// An empty name and "none" both mean None; nullopt is kept for unknown names so that the caller
// can report them.
std::optional<LoaderFill> LoaderFillNamed(const std::string& name) {
  static const std::pair<const char*, LoaderFill> kFills[] = {
      {"", LoaderFill::None},          {"none", LoaderFill::None},        {"fit", LoaderFill::Fit},
      {"fill", LoaderFill::Fill},      {"stretch", LoaderFill::Stretch},  {"fitWidth", LoaderFill::FitWidth},
      {"fitHeight", LoaderFill::FitHeight}};
  for (const auto& [known, fill] : kFills) {
    if (name == known) return fill;
  }
  return std::nullopt;
}

std::optional<AlignH> AlignNamed(const std::string& name) {
  if (name.empty() || name == "left") return AlignH::Left;
  if (name == "center") return AlignH::Center;
  if (name == "right") return AlignH::Right;
  return std::nullopt;
}

std::optional<AlignV> VerticalAlignNamed(const std::string& name) {
  if (name.empty() || name == "top") return AlignV::Top;
  if (name == "middle") return AlignV::Middle;
  if (name == "bottom") return AlignV::Bottom;
  return std::nullopt;
}

std::string OwnerLabel(const PackageItem& owner) {
  auto package = owner.owner();
  return (package ? package->name() : std::string("?")) + "/" + owner.name();
}

// Settings are applied before the url, and an empty or unresolved url leaves the loader's url
// untouched.
void DescribeLoader(UILoader& loader, const PackageItem& owner, const scenix::UIPackageDescription::Child& child) {
  auto fill = LoaderFillNamed(child.fill);
  auto align = AlignNamed(child.align);
  auto verticalAlign = VerticalAlignNamed(child.verticalAlign);
  // One line reports all three names, even if only one is unknown.
  if (!fill || !align || !verticalAlign) {
    LoadErrors::Log("UIPackage {0}: the loader {1} has fill \"{2}\", align \"{3}\", verticalAlign \"{4}\"",
                    OwnerLabel(owner), child.name, child.fill, child.align, child.verticalAlign);
  }
  // Each setting falls back on its own: fill "fit" with an unknown align still gives Fit, aligned
  // Left.
  loader.SetFill(fill.value_or(LoaderFill::None));
  loader.SetAlign(align.value_or(AlignH::Left));
  loader.SetVerticalAlign(verticalAlign.value_or(AlignV::Top));
  loader.SetShrinkOnly(child.shrinkOnly);
  loader.SetAutoSize(child.autoSize);
  if (child.url.empty()) return;
  // Text that UrlBody accepts is used as it stands; anything else is taken as an item name and
  // resolved through the owner's package.
  if (UrlBody(child.url)) {
    loader.SetUrl(child.url);
    return;
  }
  auto package = owner.owner();
  auto item = package ? package->ResolveItem(child.url) : nullptr;
  if (!item) {
    LoadErrors::Log("UIPackage {0}: the loader {1} names the item {2}, which no added package has", OwnerLabel(owner),
                    child.name, child.url);
    return;
  }
  loader.SetUrl(item->url());
}

// Items go in first, since the values and the selected index are both checked against their
// number.
void DescribeComboBox(UIComboBox& combo, const PackageItem& owner, const scenix::UIPackageDescription::Child& child) {
  combo.SetItems(child.items);
  // An empty list of values is valid and is passed on too. A list of another length is dropped
  // whole, as values could not be matched to items one to one.
  if (child.values.empty() || child.values.size() == child.items.size()) {
    combo.SetValues(child.values);
  } else {
    LoadErrors::Log("UIPackage {0}: the combo box {1} has {2} values for {3} items", OwnerLabel(owner), child.name,
                    child.values.size(), child.items.size());
  }
  // The size is cast to int so that a negative index is compared as negative. With three items, 3
  // and -1 are logged; 0 with no items is neither applied nor logged, as it is no real choice.
  if (child.selectedIndex >= 0 && child.selectedIndex < static_cast<int>(child.items.size())) {
    combo.SetSelectedIndex(child.selectedIndex);
  } else if (child.selectedIndex != 0) {
    LoadErrors::Log("UIPackage {0}: the combo box {1} selects {2} of {3} items", OwnerLabel(owner), child.name,
                    child.selectedIndex, child.items.size());
  }
  // A negative count is stored as 0.
  combo.visibleItemCount = std::max(0, child.visibleItemCount);
}

}  // namespace

// Dragging is only ever switched on here; a child without the flag keeps its current state.
void DescribePickerWidget(UIObject& object, const PackageItem& owner, const scenix::UIPackageDescription::Child& child) {
  if (auto* loader = dynamic_cast<UILoader*>(&object)) DescribeLoader(*loader, owner, child);
  if (auto* combo = dynamic_cast<UIComboBox*>(&object)) DescribeComboBox(*combo, owner, child);
  if (child.draggable) object.SetDraggable(true);
}

}  // namespace paneui
