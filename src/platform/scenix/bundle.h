#pragma once
// Bundles: files of named objects (bundle_format.h) opened at a byte offset, synchronously or over
// frames, whose objects load by name. The engine keeps every open bundle until it is unloaded.
//
//   auto bundle = AssetBundle::LoadFromFile(path, 0, offset);
//   auto text = bundle->LoadAsset<TextAsset>("config/bundle");
//   bundle->Unload(true);  // destroys `text` too
//
// Failures (a missing, damaged, truncated or foreign file, a wrong offset, a damaged object) log one
// error and give null; nothing in a file can crash the reader.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scenix/bundle_format.h"
#include "scenix/object.h"

namespace scenix {

class AssetBundleCreateRequest;
class BundleSource;
class SceneAsset;

class AssetBundle final : public Object {
  struct Key {
    explicit Key() = default;
  };

 public:
  // Opens the bundle that starts `offset` bytes into the file. With a non-zero `crc` the bundle's table
  // checksum must equal it. A file that is already open (same path and offset) is refused; a file with
  // an asynchronous open in flight completes that open now and gives its bundle.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::uint32_t crc = 0,
                                                   std::uint64_t offset = 0);
  // The same over frames: the request completes during a later frame (after the updates).
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path, std::uint32_t crc = 0,
                                                                     std::uint64_t offset = 0);
  // A bundle whose bytes are in memory; `name` stands in for the path in messages.
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, const std::string& name = "memory");

  static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
  static void UnloadAllAssetBundles(bool unloadAllObjects);
  // The object of that name from whichever open bundle holds it; how references between bundles resolve.
  static std::shared_ptr<Object> LoadFromOpenBundles(const std::string& name);

  AssetBundle(Key, std::string path, std::uint64_t offset, std::unique_ptr<BundleSource> source, BundleTable table);
  ~AssetBundle() override;

  const std::string& path() const { return path_; }
  std::uint64_t offset() const { return offset_; }
  bool Contains(const std::string& name) const;
  std::vector<std::string> GetAllAssetNames() const;
  // A bundle that holds scenes lists their paths.
  bool isStreamedSceneAssetBundle() const { return !table_.scenes.empty(); }
  std::vector<std::string> GetAllScenePaths() const;

  // The object of that name, loaded once and then shared; null when the bundle holds no such object
  // (silently) or the object is damaged (with an error).
  std::shared_ptr<Object> LoadAsset(const std::string& name);
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& name) {
    return std::dynamic_pointer_cast<T>(LoadAsset(name));
  }
  std::vector<std::shared_ptr<Object>> LoadAllAssets();
  std::shared_ptr<SceneAsset> LoadScene(const std::string& scenePath);
  // Destroys and forgets the loaded objects that nothing outside the bundle holds (an atlas counts as
  // held while one of its sprites is); they load again from the file when asked. Returns how many.
  int UnloadUnusedObjects();

  // Closes the bundle; with `unloadAllLoadedObjects` every object loaded from it is destroyed as well.
  // The bundle object itself then tests as destroyed.
  void Unload(bool unloadAllLoadedObjects);

 private:
  friend class AssetBundleCreateRequest;

  // Opens and registers; null with the error logged.
  static std::shared_ptr<AssetBundle> Open(const std::string& path, std::uint32_t crc, std::uint64_t offset);
  static std::shared_ptr<AssetBundle> OpenSource(const std::string& path, std::uint32_t crc, std::uint64_t offset,
                                                 std::unique_ptr<BundleSource> source);
  std::shared_ptr<Object> LoadEntry(std::size_t index);

  std::string path_;
  std::uint64_t offset_;
  std::unique_ptr<BundleSource> source_;
  BundleTable table_;
  std::vector<std::shared_ptr<Object>> loaded_;
};

namespace detail {
// The key that tells whether two opens read the same file.
std::string BundleFileKey(const std::string& path, std::uint64_t offset);
}  // namespace detail

}  // namespace scenix
