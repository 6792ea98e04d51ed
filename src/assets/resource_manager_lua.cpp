// GF.Resource.ResourceManager
//
//   GF.Resource.ResourceManager.LoadAssetAsync("Prefabs/Hero", function(template) print(template.name) end)

#include <memory>
#include <optional>
#include <string>

#include "assets/assets_lua.h"
#include "assets/resource_manager.h"
#include "gflua/gflua.h"
#include "scenix/bundle.h"

// These are the callback signatures the bound functions below accept from scripts: a loaded
// object, a clone with its string, and a bundle. They take their arguments by value, while the
// AssetsMgr callbacks take const references; the FromLua overloads bridge the two.
GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<scenix::Object>));
GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<scenix::Object>, std::string));
GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<scenix::AssetBundle>));

namespace GF::Resource {
namespace {

using Object = std::shared_ptr<scenix::Object>;
using LuaObjectCallback = std::function<void(Object)>;
using LuaCloneCallback = std::function<void(Object, std::string)>;

// Adapts a script callback to the form AssetsMgr takes. An absent callback stays null instead of
// being wrapped: a wrapper around an empty std::function would itself test as set, and calling it
// would throw std::bad_function_call.
AssetsMgr::ObjectCallback FromLua(LuaObjectCallback callback) {
  if (!callback) return nullptr;
  // The wrapper owns the script function, so it stays callable after the binding that queued the
  // load has returned. Each call copies the shared pointer, which gives the script its own hold on
  // the object.
  return [callback = std::move(callback)](const Object& object) { callback(object); };
}

// The same adaptation for clones; the type of the callback argument picks the overload. The string
// travels along with the clone, so one script function can tell several requests apart.
AssetsMgr::CloneCallback FromLua(LuaCloneCallback callback) {
  if (!callback) return nullptr;
  return [callback = std::move(callback)](const Object& clone, const std::string& id) { callback(clone, id); };
}

// Registers the types that the facade's functions hand to scripts. The getters read the item's
// fields at the time of access, so a script holding the handle from LoadAssetAsync can poll IsDone
// and the byte counts while the load runs, instead of passing a callback.
void BindAsyncResItem(gflua::Env& env) {
  env.Class<AsyncResItem>("AsyncResItem")
      .Property("IsDone", [](const AsyncResItem& item) { return item.IsDone; }, "whether the load finished")
      .Property("Result", [](const AsyncResItem& item) { return item.Result; }, "the loaded asset, or nil")
      .Property("RelPath", [](const AsyncResItem& item) { return item.RelPath; }, "the asset path")
      .Property("Success", [](const AsyncResItem& item) { return item.Success; }, "whether the load succeeded")
      .Property("DownloadedBytes", [](const AsyncResItem& item) { return static_cast<lua_Integer>(item.DownloadedBytes); },
          "bytes downloaded so far")
      .Property("TotalBytes", [](const AsyncResItem& item) { return static_cast<lua_Integer>(item.TotalBytes); },
          "bytes to download");
  // Load and LoadAsync give bundles to scripts, which is why this type is registered here, with
  // scenix::Object as its base.
  env.Class<scenix::AssetBundle>("AssetBundle").Base<scenix::Object>().Method("GetAllAssetNames",
                                                                               &scenix::AssetBundle::GetAllAssetNames,
      "-> string[]  the asset names in the bundle");
}

}  // namespace

void BindResourceManager(gflua::Env& env) {
  BindAsyncResItem(env);
  using RM = ResourceManager;
  // Functions whose arguments are all required are bound directly. Those with optional trailing
  // arguments go through a lambda, which takes std::optional or a possibly empty std::function and
  // fills in the default, as a member pointer carries no default arguments.
  env.Class<RM>("GF.Resource.ResourceManager")
      .Static("PreloadManifest", &RM::PreloadManifest, "opens the dependency manifest")
      .Static("DisposeAll", &RM::DisposeAll, "tears every bundle and cache down")
      .Static("Load", [](const std::string& relPath, std::optional<bool> isDeep) {
        // An omitted isDeep counts as false.
        return RM::Load(relPath, isDeep.value_or(false));
      }, "relPath [, isDeep] -> AssetBundle|nil  the bundle of an asset path (no reference taken)")
      .Static("LoadAsync",
              [](const std::string& relPath, std::function<void(std::shared_ptr<scenix::AssetBundle>)> callback) {
                // This wrapper is passed on even when the script gave no callback, unlike the null
                // that FromLua returns, so the test for an empty function has to sit inside it.
                RM::LoadAsync(relPath, [callback = std::move(callback)](const RM::Bundle& bundle) {
                  // Without a callback the load still runs and only its result is dropped here.
                  if (callback) callback(bundle);
                });
              }, "relPath [, callback(bundle)]  the same over frames")
      .Static("UnloadBundle", &RM::UnloadBundle, "relPath  forced unload of the asset path's bundle")
      .Static("LoadAsset", &RM::LoadAsset, "relPath -> Object|nil  a cached asset, one reference per call")
      .Static("LoadAssetAsync", [](const std::string& relPath, LuaObjectCallback callback) {
        // The script gets the handle whether or not it passed a callback, so it can wait in either
        // way.
        return RM::LoadAssetAsync(relPath, FromLua(std::move(callback)));
      }, "relPath [, callback(obj)] -> AsyncResItem  queued; same-path requests share one handle")
      .Static("Release", &RM::Release, "relPath -> boolean  one reference back on the asset and its bundle")
      .Static("Instantiate", &RM::Instantiate, "path -> Object|nil  a clone of an asset")
      .Static("InstantiateObjAsync", [](const std::string& path, LuaCloneCallback callback, std::optional<std::string> id) {
        // An omitted id becomes an empty string. As the id comes after the callback, a script that
        // wants only the id has to fill the callback's place with nil.
        RM::InstantiateObjAsync(path, FromLua(std::move(callback)), id.value_or(""));
      }, "path [, callback(clone, id) [, id]]  queued load, then a clone")
      .Static("InstantiateAsync",
              [](const std::string& path, LuaCloneCallback callback, std::optional<std::string> callbackObj) {
                // The extra value is a string here too, empty when omitted, so a script can send
                // only text through the load, not a table or an object.
                RM::InstantiateAsync(path, FromLua(std::move(callback)), callbackObj.value_or(""));
              }, "path [, callback(clone, obj) [, obj]]  queued load, then a clone")
      .Static("LoadUISound", &RM::LoadUISound, "relPath -> Object|nil  a UI sound")
      .Static("LoadSprite", &RM::LoadSprite, "atlasName, spriteName -> Object|nil  a sprite of an atlas")
      .Static("LoadSpriteAsync",
              [](const std::string& atlasName, const std::string& spriteName, LuaObjectCallback callback) {
                // No handle comes back, unlike LoadAssetAsync, so the callback is the script's
                // only way to receive the sprite from this call.
                RM::LoadSpriteAsync(atlasName, spriteName, FromLua(std::move(callback)));
              }, "atlasName, spriteName [, callback(sprite)]  the same over frames")
      .Static("LoadBytes", &RM::LoadBytes, "relPath -> string|nil  a text asset's bytes")
      .Static("LoadText", &RM::LoadText, "relPath -> string|nil  a text asset's text")
      .Static("LoadSharedBytes",
              [](const std::string& filePath, std::optional<std::string> extension) {
                // An omitted extension is passed on as an empty string.
                return RM::LoadSharedBytes(filePath, extension.value_or(""));
              }, "filePath [, extension] -> string|nil  the bytes of a shared file")
      .Static("LoadSharedText", &RM::LoadSharedText, "filePath -> string|nil  the text of a shared file")
      .Static("LoadFileBytes", &RM::LoadFileBytes,
          "relPath -> string|nil  a loose file of the writable or in-package copy")
      .Static("LoadDocFileBytes", &RM::LoadDocFileBytes, "relPath -> string|nil  a loose file of the writable copy")
      .Static("LoadInAppFileBytes", &RM::LoadInAppFileBytes,
          "relPath -> string|nil  a loose file of the in-package copy")
      .Static("CopyFiles", &RM::CopyFiles, "relPath  copies in-package files to the writable copy")
      .Static("WriteDocFile", &RM::WriteDocFile, "relPath, content  writes a file of the writable copy")
      .Static("LoadAndUnzipFile", &RM::LoadAndUnzipFile, "relPath -> string  a gzip file of either copy, unpacked")
      .Static("LoadAndUnzipInAppFile", &RM::LoadAndUnzipInAppFile,
          "relPath -> string  a gzip file of the in-package copy, unpacked")
      .Static("GetLocalVersion", &RM::GetLocalVersion, "-> string  the version of the writable copy")
      .Static("GetPackageVersion", &RM::GetPackageVersion, "-> string  the version of the in-package copy")
      .Static("GetLocalStage", &RM::GetLocalStage, "-> string  the stage of the writable copy")
      .Static("GetPackageStage", &RM::GetPackageStage, "-> string  the stage of the in-package copy")
      .Static("IsBiggerThan", &RM::IsBiggerThan,
          "current, other -> boolean  whether one version is greater than another");
}

}  // namespace GF::Resource
