// Arbitrary bytes decoded as a UI package description, then checked as the packer checks one: the
// package's own rules, its references and how its items nest. A decode either gives the package or
// raises AssetFormatError, and the checks must hold on whatever it accepted (cycles, chains of any length).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/pack_ui_checks.h"
#include "app/pack_ui_nesting.h"
#include "fuzz_support.h"
#include "scenix/asset_types.h"
#include "scenix/asset_types_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes = gffuzz::Input(data, size);
  std::shared_ptr<scenix::Object> object;
  try {
    object = scenix::DecodeAsset(scenix::AssetType::UIPackage, bytes, "fuzz");
  } catch (const scenix::AssetFormatError&) {
    return 0;
  }
  auto package = std::static_pointer_cast<scenix::UIPackageDescription>(object);
  gfapp::pack::CheckUIPackage(*package, package->packageName);
  gfapp::pack::PackPlan plan;
  plan.assets["ui/fuzz_pkg"] = gfapp::pack::PackAsset{"package.json", "ui/fuzz_pkg", "ui_fuzz_pkg",
                                                      scenix::AssetFile{scenix::AssetType::UIPackage, bytes, object, {}}, ""};
  gfapp::pack::Problems problems;
  gfapp::pack::CheckUIPackageSet(plan, problems);
  gfapp::pack::CheckUIPackageNesting(plan, problems);
  return 0;
}
