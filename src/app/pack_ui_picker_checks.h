#pragma once
// The settings of loaders and combo boxes in a UI package that the packer checks: fill modes and
// alignments by name, and choices whose values, selection and row count fit together.

#include <string>
#include <vector>

#include "scenix/asset_types.h"

namespace gfapp::pack {

void CheckPickerWidget(const scenix::UIPackageDescription::Child& child, const std::string& at,
                       std::vector<std::string>& reasons);

}  // namespace gfapp::pack
