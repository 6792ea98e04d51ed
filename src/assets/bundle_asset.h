#pragma once
// The asset cache: every asset loaded out of a bundle, reference counted. Each live reference to a cached
// asset also holds one reference on the bundle it came from, so the bundle stays open while any of its
// cached assets is referenced. Keys are lowercased asset paths, except sprites, which are keyed by the
// sprite name as the caller passed it. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assets/bundle_mgr.h"
#include "assets/cache_key.h"
#include "scenix/object.h"

namespace GF::Resource::Bundle {

class BundleAsset {
 public:
  std::string RelPath;     // the cache key
  std::string BundlePath;  // the bundle it holds a reference on
  std::shared_ptr<scenix::Object> Object;
  std::int64_t UsedAt = 0;  // seconds since 1970 of the last load or hit
  std::uint32_t RefCount = 0;
  BundleMgr::RecordSlot BundleRecord;  // where its bundle's record lives; kept by BundleMgr

  // Removes its own key from the cache (when the key still names this entry).
  void Del() const;
};

class BundleAssetCache {
 public:
  BundleAssetCache() = delete;

  // Nothing walks the cache in order, so a hash map serves.
  using Map = std::unordered_map<std::string, std::shared_ptr<BundleAsset>, CacheKeyHash, CacheKeyEqual>;

  // A hit is a new reference on the asset and on its bundle; null when absent.
  static std::shared_ptr<scenix::Object> Get(std::string_view relPath);
  // Get of the path lowercased, without building the lowercased string.
  static std::shared_ptr<scenix::Object> GetLowercased(std::string_view path);
  // A new entry with one reference (and one on its bundle). An empty bundle path stands for the key.
  // A key that is already cached is left as it is and answers false.
  static bool Add(const std::string& relPath, const std::shared_ptr<scenix::Object>& obj,
                  const std::string& bundlePath);
  // Gives back one reference on the asset and on its bundle; false when there is none to give back.
  static bool Release(std::string_view relPath);
  // Forget entries without touching any count.
  static void Del(std::string_view relPath);
  static void Clear();
  static bool Contains(std::string_view relPath);
  // The cached object without taking a reference; null when absent.
  static std::shared_ptr<scenix::Object> Peek(std::string_view relPath);

  static const Map& Loaded() { return _loaded; }

  // Lets the bundle manager drop the entries of a bundle it unloads.
  static void ConnectToBundleMgr();

 private:
  static std::shared_ptr<scenix::Object> Hit(Map::iterator entry);

  static inline Map _loaded;
};

}  // namespace GF::Resource::Bundle
