#pragma once
// The static resource facade: the one entry through which scripts and host parts load bundles, assets,
// sprites, UI sounds, texts and bytes packed in bundles, loose files of the two copies, and the version
// and stage markers. It holds no state; every call forwards to the path resolver, the file utilities,
// the bundle configuration, the bundle manager or the asset manager.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assets/assets_mgr.h"
#include "assets/bundle_mgr.h"
#include "scenix/routine.h"

namespace GF::Resource {

class ResourceManager {
 public:
  ResourceManager() = delete;

  static constexpr const char* VersionFileName = "version.txt";
  static constexpr const char* StageFileName = "stage";

  using Bundle = Bundle::BundleMgr::Bundle;
  using BundleCallback = std::function<void(const Bundle&)>;
  using Object = std::shared_ptr<scenix::Object>;

  // Start-up and teardown.
  static void PreloadManifest();
  // Bundle records, the asset queue and cache, the configuration, then every open bundle with its objects.
  static void DisposeAll();

  // Bundles by asset path. Load takes no reference (isDeep is accepted and not used).
  static Bundle Load(const std::string& relPath, bool isDeep);
  static void LoadAsync(const std::string& relPath, BundleCallback callback);
  static scenix::Routine LoadBundleAsync(std::string relPath, BundleCallback callback);
  static void UnloadBundle(const std::string& relPath);

  // Assets by asset path, through the asset manager.
  static Object LoadAsset(const std::string& relPath);
  static std::shared_ptr<AsyncResItem> LoadAssetAsync(const std::string& relPath, AssetsMgr::ObjectCallback callback);
  static bool Release(const std::string& relPath);
  static Object Instantiate(const std::string& path);
  static void InstantiateObjAsync(const std::string& path, AssetsMgr::CloneCallback callback, const std::string& id);
  static void InstantiateAsync(const std::string& path, AssetsMgr::CloneCallback callback,
                               const std::string& callbackObj);
  static Object LoadUISound(const std::string& relPath);
  static Object LoadSprite(const std::string& atlasName, const std::string& spriteName);
  static void LoadSpriteAsync(const std::string& atlasName, const std::string& spriteName,
                              AssetsMgr::ObjectCallback callback);
  // The bytes or text of a text asset; none for anything else. The load's cache reference is kept.
  static std::optional<std::string> LoadBytes(const std::string& relPath);
  static std::optional<std::string> LoadText(const std::string& relPath);

  // Loose files by path relative to the two roots (and shared files below the shared scripts). Scripts
  // pass names from servers and players here: a name with a ".." segment or an absolute path (either
  // slash) is refused with one logged line, and the call answers none or writes nothing.
  static std::optional<std::string> LoadFileBytes(const std::string& relPath);
  static std::optional<std::string> LoadDocFileBytes(const std::string& relPath);
  static std::optional<std::string> LoadInAppFileBytes(const std::string& relPath);
  static void CopyFiles(const std::string& relPath);
  static void WriteDocFile(const std::string& relPath, const std::string& content);
  static std::string LoadAndUnzipFile(const std::string& relPath);
  static std::string LoadAndUnzipInAppFile(const std::string& relPath);

  // Versions and stage. A marker missing from the copies asked raises GF::ArgumentError.
  static std::string GetLocalVersion();
  static std::string GetPackageVersion();
  static std::string GetLocalStage();
  static std::string GetPackageStage();
  // Compares Main.Sub.Fix part by part; a part a version does not have counts as 0. A part that is not a
  // 32-bit integer raises GF::FormatError once the comparison reaches it.
  static bool IsBiggerThan(const std::string& cur, const std::string& oth);

  // Points the bundle reads below at LoadBytes and LoadText.
  static void ConnectBundleReads();

  // A text asset by asset path ("Luac/shared/p/q"): its bytes or its text, or none when there is no
  // such text asset. Bundle mode reads scripts and shared files through these; the asset layer
  // connects them to its loads.
  using TextAssetRead = std::function<std::optional<std::string>(const std::string& assetPath)>;
  struct BundleTextReads {
    TextAssetRead bytes;
    TextAssetRead text;
  };
  static BundleTextReads& BundleReads();
  // Reads through the connected bundle reads; none, with a logged error, when none is connected.
  static std::optional<std::string> BundleBytes(const std::string& assetPath);
  static std::optional<std::string> BundleText(const std::string& assetPath);

  // A shared file as bytes; `extension` is accepted and not used. None (with a logged error) when the
  // file is missing.
  static std::optional<std::string> LoadSharedBytes(const std::string& filePath, const std::string& extension);
  static std::optional<std::string> LoadSharedText(const std::string& filePath);

  // Bundle mode: the asset path of a shared file ("p/q.sproto" gives "Luac/shared/p/q"); none for the
  // binding layer's utility script, which never comes from the game's files.
  static std::optional<std::string> SharedAssetPath(std::string_view filePath);
  // Bundle mode: the asset path of a script file ("a\\b\\c.lua" gives "Luac/a/b/c"); none for the
  // utility script.
  static std::optional<std::string> ScriptAssetPath(std::string_view filePath);

 private:
  // Whether `path` stays below the root that `call` reads or writes; logs the refusal when it does not.
  static bool StaysInRoot(const char* call, const std::string& path);
};

}  // namespace GF::Resource
