// Feeds arbitrary bytes to the bundle reader: opening, loading every object and reading its scenes
// must log and fail cleanly, never crash or leak. The normal test suite covers truncations and flipped
// bytes deterministically (tests/platform/scenix/bundle_corruption_test.cpp).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "scenix/asset_types.h"
#include "scenix/bundle.h"
#include "fuzz_support.h"
#include "scenix/object_template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto bundle = scenix::AssetBundle::LoadFromMemory(gffuzz::Input(data, size), "fuzz");
  if (!bundle) return 0;
  std::vector<std::string> problems;
  for (const auto& object : bundle->LoadAllAssets()) {
    if (auto templ = std::dynamic_pointer_cast<scenix::ObjectTemplate>(object)) {
      scenix::CheckTemplateNode(templ->root, problems);
    }
  }
  for (const auto& path : bundle->GetAllScenePaths()) bundle->LoadScene(path);
  bundle->Unload(true);
  return 0;
}
