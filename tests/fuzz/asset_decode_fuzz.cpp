// Arbitrary bytes decoded as one JSON asset type (GF_FUZZ_ASSET_TYPE: the manifest, object templates,
// scenes or UI package descriptions), then used the way the host uses it: a decode either gives the
// object or raises AssetFormatError, and the object's own walks must hold on whatever it accepted
// (dependency closures over cycles, template checks over any tree).

#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "scenix/asset_types.h"
#include "scenix/asset_types_decode.h"
#include "scenix/bundle_manifest.h"
#include "scenix/object_template.h"

namespace {

void Use(const std::shared_ptr<scenix::Object>& object) {
  std::vector<std::string> problems;
  if (auto manifest = std::dynamic_pointer_cast<scenix::AssetBundleManifest>(object)) {
    for (const std::string& bundle : manifest->GetAllAssetBundles()) manifest->GetAllDependencies(bundle);
  } else if (auto templ = std::dynamic_pointer_cast<scenix::ObjectTemplate>(object)) {
    scenix::CheckTemplateNode(templ->root, problems);
  } else if (auto scene = std::dynamic_pointer_cast<scenix::SceneAsset>(object)) {
    for (const auto& root : scene->roots) scenix::CheckTemplateNode(root, problems);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::shared_ptr<scenix::Object> object;
  try {
    object = scenix::DecodeAsset(scenix::AssetType::GF_FUZZ_ASSET_TYPE, gffuzz::Input(data, size), "fuzz");
  } catch (const scenix::AssetFormatError&) {
    return 0;
  }
  Use(object);
  return 0;
}
