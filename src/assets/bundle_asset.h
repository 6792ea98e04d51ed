#pragma once
// The asset cache: every asset loaded out of a bundle, reference counted. Each live reference to a cached
// asset also holds one reference on the bundle it came from, so the bundle stays open while any of its
// cached assets is referenced. Keys are lowercased asset paths, except sprites, which are keyed by the
// sprite name as the caller passed it. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "scenix/object.h"

namespace GF::Resource::Bundle {

class BundleAsset {
 public:
  std::string RelPath;     // the cache key
  std::string BundlePath;  // the bundle it holds a reference on
  std::shared_ptr<scenix::Object> Object;
  std::int64_t UsedAt = 0;  // seconds since 1970 of the last load or hit
  std::uint32_t RefCount = 0;

  // Removes its own key from the cache (when the key still names this entry).
  void Del() const;
};

class BundleAssetCache {
 public:
  BundleAssetCache() = delete;

  // A hit is a new reference on the asset and on its bundle; null when absent.
  static std::shared_ptr<scenix::Object> Get(const std::string& relPath);
  // A new entry with one reference (and one on its bundle). An empty bundle path stands for the key.
  // A key that is already cached is left as it is and answers false.
  static bool Add(const std::string& relPath, const std::shared_ptr<scenix::Object>& obj,
                  const std::string& bundlePath);
  // Gives back one reference on the asset and on its bundle; false when there is none to give back.
  static bool Release(const std::string& relPath);
  // Forget entries without touching any count.
  static void Del(const std::string& relPath);
  static void Clear();
  static bool Contains(const std::string& relPath);
  // The cached object without taking a reference; null when absent.
  static std::shared_ptr<scenix::Object> Peek(const std::string& relPath);

  static const std::map<std::string, std::shared_ptr<BundleAsset>>& Loaded() { return _loaded; }

  // Lets the bundle manager drop the entries of a bundle it unloads.
  static void ConnectToBundleMgr();

 private:
  static inline std::map<std::string, std::shared_ptr<BundleAsset>> _loaded;
};

}  // namespace GF::Resource::Bundle
