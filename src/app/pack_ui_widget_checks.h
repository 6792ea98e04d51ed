#pragma once
// The widget settings of a UI package item that the packer checks: scrolling, list layouts, value
// ranges, input lengths, controllers with the pages their children name, transitions and relations.

#include <string>
#include <vector>

#include "scenix/asset_types.h"

namespace gfapp::pack {

void CheckItemWidgets(const scenix::UIPackageDescription::Item& item, const std::string& where,
                      std::vector<std::string>& reasons);

}  // namespace gfapp::pack
