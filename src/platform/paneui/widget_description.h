#pragma once
// What a package description says about widgets beyond their place and text: the settings of inputs,
// lists, progress bars and sliders, scrolling, controllers with the children they drive, and relations.

#include "paneui/component.h"
#include "scenix/asset_types.h"

namespace paneui {

class PackageItem;

// The controllers and scrolling of a component item, before its children are built.
void PrepareComponent(UIComponent& component, const scenix::UIPackageDescription::Item& item);
// A child's widget settings; `owner` is the item it belongs to (for error lines).
void DescribeWidget(UIObject& object, const PackageItem& owner, const scenix::UIPackageDescription::Child& child);
// The settings of loaders and combo boxes (called by DescribeWidget).
void DescribePickerWidget(UIObject& object, const PackageItem& owner, const scenix::UIPackageDescription::Child& child);
// A child driven by a controller of its parent: shown on some pages, or a radio button of one.
void BindToController(UIComponent& parent, const std::shared_ptr<UIObject>& object, const PackageItem& owner,
                      const scenix::UIPackageDescription::Child& child);
// A child's relations to its parent or its siblings (built by then).
void TieRelations(UIComponent& parent, const std::shared_ptr<UIObject>& object, const PackageItem& owner,
                  const scenix::UIPackageDescription::Child& child);

}  // namespace paneui
