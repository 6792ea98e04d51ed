/*
 * Keeps a map from bundle names to their direct dependencies, answers queries from it and converts
 * it to and from JSON. The constructor fills the map and no method changes it afterwards. FromJson
 * collects the whole map before it makes the object, so malformed text raises an error and leaves
 * no half-filled manifest.
 */
#include "scenix/bundle_manifest.h"

#include <nlohmann/json.hpp>
#include <set>

#include "scenix/asset_types.h"
#include "scenix/asset_types_json.h"

namespace scenix {

AssetBundleManifest::AssetBundleManifest(std::map<std::string, std::vector<std::string>> dependencies)
    : dependencies_(std::move(dependencies)) {
  set_name(kObjectName);
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  for (const auto& [name, deps] : dependencies_) names.push_back(name);
  return names;
}

// An unlisted bundle gives an empty list, the same answer as a listed one without dependencies.
std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
  auto it = dependencies_.find(bundle);
  return it == dependencies_.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
  // Iterative post-order walk: a frame is a bundle and the index of its next direct dependency.
  std::vector<std::string> order;
  // Marking the bundle itself as visited keeps it out of the result: for a -> [b], b -> [a] the
  // answer for a is just b.
  std::set<std::string> visited{bundle};
  std::vector<std::pair<const std::vector<std::string>*, size_t>> stack;
  std::vector<std::string> pendingNames;
  auto push = [&](const std::string& name) {
    auto it = dependencies_.find(name);
    static const std::vector<std::string> none;
    stack.emplace_back(it == dependencies_.end() ? &none : &it->second, 0);
    pendingNames.push_back(name);
  };
  push(bundle);
  while (!stack.empty()) {
    auto& [deps, next] = stack.back();
    if (next < deps->size()) {
      // The index advances before push, which may grow the stack and leave `deps` and `next`
      // dangling. The name lives in dependencies_ and stays valid.
      const std::string& dep = (*deps)[next++];
      if (visited.insert(dep).second) push(dep);
      continue;
    }
    // The bottom frame is the bundle asked about, so it is popped without being listed.
    if (stack.size() > 1) order.push_back(pendingNames.back());
    stack.pop_back();
    pendingNames.pop_back();
  }
  return order;
}

std::string AssetBundleManifest::ToJson() const {
  // Made an object explicitly so that an empty manifest writes {} and not null, which FromJson
  // would refuse.
  nlohmann::json bundles = nlohmann::json::object();
  for (const auto& [name, deps] : dependencies_) bundles[name] = deps;
  return nlohmann::json{{"bundles", bundles}}.dump();
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(std::string_view text) {
  const nlohmann::json json = detail::ParseAssetJson(text);
  detail::RequireObject(json, "a manifest");
  auto bundles = json.find("bundles");
  if (bundles == json.end() || !bundles->is_object()) throw AssetFormatError("a manifest needs a \"bundles\" object");
  std::map<std::string, std::vector<std::string>> dependencies;
  for (const auto& [name, deps] : bundles->items()) {
    if (!deps.is_array()) throw AssetFormatError("the dependencies of \"" + name + "\" must be an array");
    std::vector<std::string>& list = dependencies[name];
    for (const auto& dep : deps) {
      if (!dep.is_string()) throw AssetFormatError("the dependencies of \"" + name + "\" must be names");
      list.push_back(dep.get<std::string>());
    }
  }
  return std::make_shared<AssetBundleManifest>(std::move(dependencies));
}

}  // namespace scenix
