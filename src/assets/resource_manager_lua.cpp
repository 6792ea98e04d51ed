// GF.Resource.ResourceManager
//
// PreloadManifest(), DisposeAll()                        open the manifest; tear every bundle and cache down
// Load(relPath [, isDeep]) -> AssetBundle|nil            the bundle of an asset path (no reference taken)
// LoadAsync(relPath, fn(bundle|nil))                     the same over frames
// UnloadBundle(relPath)                                  forced unload of the asset path's bundle
// LoadAsset(relPath) -> Object|nil                       a cached asset, one reference per call
// LoadAssetAsync(relPath, fn(obj|nil)) -> AsyncResItem   queued; same-path requests share one handle
// Release(relPath) -> bool                               one reference back on the asset and its bundle
// InstantiateObjAsync(path, fn(clone|nil, id), id)       queued load, then a clone
// InstantiateAsync(path, fn(clone|nil, obj), obj)
// LoadUISound(relPath), LoadSprite(atlas, sprite), LoadSpriteAsync(atlas, sprite, fn(sprite|nil))
// LoadBytes(relPath), LoadText(relPath) -> string|nil    a text asset's bytes or text
// LoadSharedBytes(filePath, extension), LoadSharedText(filePath) -> string|nil   shared script-folder files
// LoadFileBytes, LoadDocFileBytes, LoadInAppFileBytes(relPath) -> string|nil     loose files of the copies
// CopyFiles(relPath), WriteDocFile(relPath, content)
// LoadAndUnzipFile(relPath), LoadAndUnzipInAppFile(relPath) -> string
// GetLocalVersion(), GetPackageVersion(), GetLocalStage(), GetPackageStage() -> string
// IsBiggerThan(cur, oth) -> bool
//
//   GF.Resource.ResourceManager.LoadAssetAsync("Prefabs/Hero", function(template) print(template.name) end)

#include <memory>
#include <optional>
#include <string>

#include "assets/assets_lua.h"
#include "assets/resource_manager.h"
#include "gflua/gflua.h"
#include "scenix/bundle.h"

GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<scenix::Object>));
GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<scenix::Object>, std::string));
GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<scenix::AssetBundle>));

namespace GF::Resource {
namespace {

using Object = std::shared_ptr<scenix::Object>;
using LuaObjectCallback = std::function<void(Object)>;
using LuaCloneCallback = std::function<void(Object, std::string)>;

AssetsMgr::ObjectCallback FromLua(LuaObjectCallback callback) {
  if (!callback) return nullptr;
  return [callback = std::move(callback)](const Object& object) { callback(object); };
}

AssetsMgr::CloneCallback FromLua(LuaCloneCallback callback) {
  if (!callback) return nullptr;
  return [callback = std::move(callback)](const Object& clone, const std::string& id) { callback(clone, id); };
}

void BindAsyncResItem(gflua::Env& env) {
  env.Class<AsyncResItem>("AsyncResItem")
      .Property("IsDone", [](const AsyncResItem& item) { return item.IsDone; })
      .Property("Result", [](const AsyncResItem& item) { return item.Result; })
      .Property("RelPath", [](const AsyncResItem& item) { return item.RelPath; })
      .Property("Success", [](const AsyncResItem& item) { return item.Success; })
      .Property("DownloadedBytes", [](const AsyncResItem& item) { return static_cast<lua_Integer>(item.DownloadedBytes); })
      .Property("TotalBytes", [](const AsyncResItem& item) { return static_cast<lua_Integer>(item.TotalBytes); });
  env.Class<scenix::AssetBundle>("AssetBundle").Base<scenix::Object>().Method("GetAllAssetNames",
                                                                               &scenix::AssetBundle::GetAllAssetNames);
}

}  // namespace

void BindResourceManager(gflua::Env& env) {
  BindAsyncResItem(env);
  using RM = ResourceManager;
  env.Class<RM>("GF.Resource.ResourceManager")
      .Static("PreloadManifest", &RM::PreloadManifest)
      .Static("DisposeAll", &RM::DisposeAll)
      .Static("Load", [](const std::string& relPath, std::optional<bool> isDeep) {
        return RM::Load(relPath, isDeep.value_or(false));
      })
      .Static("LoadAsync",
              [](const std::string& relPath, std::function<void(std::shared_ptr<scenix::AssetBundle>)> callback) {
                RM::LoadAsync(relPath, [callback = std::move(callback)](const RM::Bundle& bundle) {
                  if (callback) callback(bundle);
                });
              })
      .Static("UnloadBundle", &RM::UnloadBundle)
      .Static("LoadAsset", &RM::LoadAsset)
      .Static("LoadAssetAsync", [](const std::string& relPath, LuaObjectCallback callback) {
        return RM::LoadAssetAsync(relPath, FromLua(std::move(callback)));
      })
      .Static("Release", &RM::Release)
      .Static("InstantiateObjAsync", [](const std::string& path, LuaCloneCallback callback, std::optional<std::string> id) {
        RM::InstantiateObjAsync(path, FromLua(std::move(callback)), id.value_or(""));
      })
      .Static("InstantiateAsync",
              [](const std::string& path, LuaCloneCallback callback, std::optional<std::string> callbackObj) {
                RM::InstantiateAsync(path, FromLua(std::move(callback)), callbackObj.value_or(""));
              })
      .Static("LoadUISound", &RM::LoadUISound)
      .Static("LoadSprite", &RM::LoadSprite)
      .Static("LoadSpriteAsync",
              [](const std::string& atlasName, const std::string& spriteName, LuaObjectCallback callback) {
                RM::LoadSpriteAsync(atlasName, spriteName, FromLua(std::move(callback)));
              })
      .Static("LoadBytes", &RM::LoadBytes)
      .Static("LoadText", &RM::LoadText)
      .Static("LoadSharedBytes",
              [](const std::string& filePath, std::optional<std::string> extension) {
                return RM::LoadSharedBytes(filePath, extension.value_or(""));
              })
      .Static("LoadSharedText", &RM::LoadSharedText)
      .Static("LoadFileBytes", &RM::LoadFileBytes)
      .Static("LoadDocFileBytes", &RM::LoadDocFileBytes)
      .Static("LoadInAppFileBytes", &RM::LoadInAppFileBytes)
      .Static("CopyFiles", &RM::CopyFiles)
      .Static("WriteDocFile", &RM::WriteDocFile)
      .Static("LoadAndUnzipFile", &RM::LoadAndUnzipFile)
      .Static("LoadAndUnzipInAppFile", &RM::LoadAndUnzipInAppFile)
      .Static("GetLocalVersion", &RM::GetLocalVersion)
      .Static("GetPackageVersion", &RM::GetPackageVersion)
      .Static("GetLocalStage", &RM::GetLocalStage)
      .Static("GetPackageStage", &RM::GetPackageStage)
      .Static("IsBiggerThan", &RM::IsBiggerThan);
}

}  // namespace GF::Resource
