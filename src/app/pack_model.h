#pragma once
// What the packer collects before it writes anything.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "scenix/asset_types_files.h"
#include "scenix/bundle_format.h"

namespace gfapp::pack {

// Every problem names the file it is about and why; any problem fails the pack before anything is written.
class Problems {
 public:
  void Add(std::string file, std::string reason) { list_.push_back({std::move(file), std::move(reason)}); }
  bool empty() const { return list_.empty(); }
  struct Entry {
    std::string file;
    std::string reason;
  };
  const std::vector<Entry>& list() const { return list_; }

 private:
  std::vector<Entry> list_;
};

struct PackAsset {
  std::string sourceFile;  // project path, for messages
  std::string assetName;   // lowercased asset path, the object's name in its bundle
  std::string bundleName;
  scenix::AssetFile file;
  std::string scenePath;  // scenes only: the path the bundle lists
};

struct PackBundle {
  std::string name;
  scenix::BundleContents contents;
  std::set<std::string> dependencies;
};

// The assets by asset name, and the bundles by bundle name.
struct PackPlan {
  std::map<std::string, PackAsset> assets;
  std::map<std::string, PackBundle> bundles;
};

}  // namespace gfapp::pack
