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

// The signature of LuaObjectCallback, which LoadAssetAsync and LoadSpriteAsync take from scripts.
GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<scenix::Object>));
// The signature of LuaCloneCallback, shared by InstantiateObjAsync and InstantiateAsync. The
// second argument is the string handed in with the request.
GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<scenix::Object>, std::string));
// The signature LoadAsync takes. It names the bundle type itself, so it is separate from the asset
// shape above.
GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<scenix::AssetBundle>));

namespace GF::Resource {
namespace {

using Object = std::shared_ptr<scenix::Object>;
using LuaObjectCallback = std::function<void(Object)>;
using LuaCloneCallback = std::function<void(Object, std::string)>;

// Adapts a script callback, which takes its object by value, to the asset manager's callback type,
// which is called with a const reference. The overload below does the same for clones, and the
// parameter type picks between them.
AssetsMgr::ObjectCallback FromLua(LuaObjectCallback callback) {
  // An omitted callback has to stay empty. Wrapped in the lambda it would look set to whoever
  // tests it, and calling it would throw std::bad_function_call.
  if (!callback) return nullptr;
  // The closure owns the script callback, so it lives as long as the asset manager keeps the
  // wrapped function. The call copies the shared pointer, so the callee holds its own reference to
  // the asset.
  return [callback = std::move(callback)](const Object& object) { callback(object); };
}

AssetsMgr::CloneCallback FromLua(LuaCloneCallback callback) {
  // Same rule as for object callbacks: empty in, empty out.
  if (!callback) return nullptr;
  // Both arguments are copied for the call, so the script side does not depend on the lifetime of
  // the references it was called with.
  return [callback = std::move(callback)](const Object& clone, const std::string& id) { callback(clone, id); };
}

// Registers the two types that facade calls hand to scripts: the handle of a queued load and the
// opened bundle.
void BindAsyncResItem(gflua::Env& env) {
  // Each property is given a getter and no setter. The getters read the item at the time of
  // access, so a script that keeps the handle can poll IsDone over the frames and then look at
  // Success and Result. The byte counts are cast to lua_Integer so that they reach Lua as
  // integers.
  env.Class<AsyncResItem>("AsyncResItem")
      .Property("IsDone", [](const AsyncResItem& item) { return item.IsDone; }, "whether the load finished (with or without an asset)")
      .Property("Result", [](const AsyncResItem& item) { return item.Result; }, "the loaded asset; nil until done or when nothing loaded")
      .Property("RelPath", [](const AsyncResItem& item) { return item.RelPath; }, "the asset path, lowercased")
      .Property("Success", [](const AsyncResItem& item) { return item.Success; }, "whether the load succeeded")
      .Property("DownloadedBytes", [](const AsyncResItem& item) { return static_cast<lua_Integer>(item.DownloadedBytes); },
          "bytes downloaded so far (0: the asset comes from local bundles)")
      .Property("TotalBytes", [](const AsyncResItem& item) { return static_cast<lua_Integer>(item.TotalBytes); },
          "bytes to download (0: the asset comes from local bundles)");
  env.Class<scenix::AssetBundle>("AssetBundle").Base<scenix::Object>().Method("GetAllAssetNames",
                                                                               &scenix::AssetBundle::GetAllAssetNames,
      "-> string[]  the names of every asset in the bundle");
}

}  // namespace

// Calls whose C++ parameters suit Lua as they stand are bound by function pointer. Calls with an
// optional argument or a callback go through a lambda that fills in the default or adapts the
// function. LoadBundleAsync, the bundle read hooks and the asset path helpers are not bound, so
// scripts cannot reach them here.
void BindResourceManager(gflua::Env& env) {
  // Registers the handle and bundle types ahead of the facade whose calls return them.
  BindAsyncResItem(env);
  using RM = ResourceManager;
  // ResourceManager has a deleted constructor and only static members, so every entry is a Static
  // and there is no instance for a script to hold.
  env.Class<RM>("GF.Resource.ResourceManager")
      .Static("PreloadManifest", &RM::PreloadManifest, "opens the platform bundle and its dependency manifest (the start-up does)")
      .Static("DisposeAll", &RM::DisposeAll, "forgets every bundle record, the asset queue and cache and the bundle configuration, then "
          "unloads every open bundle with its objects")
      .Static("Load", [](const std::string& relPath, std::optional<bool> isDeep) {
        // The C++ parameter has no default, so the optional is what lets a script write Load(path)
        // alone. A missing or nil isDeep becomes false.
        return RM::Load(relPath, isDeep.value_or(false));
      }, "relPath [, isDeep] -> AssetBundle|nil  opens the bundle of an asset path with its dependencies and "
          "answers it, taking no reference (isDeep is not used); nil, with an error line, when it cannot open")
      .Static("LoadAsync",
              [](const std::string& relPath, std::function<void(std::shared_ptr<scenix::AssetBundle>)> callback) {
                // This callback does not go through FromLua, which has no overload for bundles.
                // The wrapper passed to LoadAsync is therefore set even when the script gave no
                // function.
                RM::LoadAsync(relPath, [callback = std::move(callback)](const RM::Bundle& bundle) {
                  // The test has to sit inside the wrapper, since calling an empty std::function
                  // throws. Without a callback the bundle is still opened, so a script can use the
                  // call to open it ahead of need.
                  if (callback) callback(bundle);
                });
              }, "relPath [, callback(bundle)]  opens the bundle of an asset path over frames, then calls back with "
          "it, or with nil and an error line when it cannot open")
      .Static("UnloadBundle", &RM::UnloadBundle, "relPath  unloads the asset path's bundle at once, whatever its references; dependencies stay")
      .Static("LoadAsset", &RM::LoadAsset, "relPath -> Object|nil  an asset by path (from the cache, else its bundle), taking one reference per "
          "call; nil, with an error line, when it does not load")
      .Static("LoadAssetAsync", [](const std::string& relPath, LuaObjectCallback callback) {
        // A script can follow the load through the callback, the returned handle or both. For a
        // cached asset the callback runs before this call returns, so in "h = LoadAssetAsync(path,
        // f)" the variable h is not yet assigned while f runs. Code in f should use its argument
        // rather than the handle.
        return RM::LoadAssetAsync(relPath, FromLua(std::move(callback)));
      }, "relPath [, callback(obj)] -> AsyncResItem  queues a load (one asset at a time, over frames) and "
          "calls back with the asset or nil; a cached asset calls back at once; requests for a queued path "
          "share its handle")
      .Static("Release", &RM::Release, "relPath -> boolean  gives one reference back on the asset and its bundle; false when the asset is "
          "not cached")
      .Static("Instantiate", &RM::Instantiate, "path -> Object|nil  loads an asset as LoadAsset does and answers a clone of it; nil when nothing "
          "loaded")
      .Static("InstantiateObjAsync", [](const std::string& path, LuaCloneCallback callback, std::optional<std::string> id) {
        // An id left out is passed on as "", not as nil, so a script callback that tests it should
        // compare with the empty string. The id lets one function serve several requests and tell
        // their clones apart.
        RM::InstantiateObjAsync(path, FromLua(std::move(callback)), id.value_or(""));
      }, "path [, callback(clone, id) [, id]]  queues a load; on arrival calls back with a clone (nil when "
          "nothing loaded) and id")
      .Static("InstantiateAsync",
              [](const std::string& path, LuaCloneCallback callback, std::optional<std::string> callbackObj) {
                // Takes the same steps as InstantiateObjAsync. Despite its name, callbackObj is a
                // string, so a script that wants to get back to a table has to pass a key and look
                // the table up itself.
                RM::InstantiateAsync(path, FromLua(std::move(callback)), callbackObj.value_or(""));
              }, "path [, callback(clone, obj) [, obj]]  queues a load; on arrival calls back with a clone (nil when "
          "nothing loaded) and obj")
      .Static("LoadUISound", &RM::LoadUISound, "relPath -> Object|nil  a UI sound as LoadAsset loads it, its folder's name-strip pattern applied; "
          "nil when it does not load")
      .Static("LoadSprite", &RM::LoadSprite, "atlasName, spriteName -> Object|nil  a sprite of an atlas (cached under its own name); nil when "
          "the atlas or the sprite is missing")
      .Static("LoadSpriteAsync",
              [](const std::string& atlasName, const std::string& spriteName, LuaObjectCallback callback) {
                // The lambda is there only to adapt the callback. Unlike LoadAssetAsync this call
                // returns no handle, so the callback is the one way for the script to learn from
                // this call when the sprite has arrived.
                RM::LoadSpriteAsync(atlasName, spriteName, FromLua(std::move(callback)));
              }, "atlasName, spriteName [, callback(sprite)]  queues the atlas load and calls back with the sprite or "
          "nil; a cached sprite calls back at once")
      .Static("LoadBytes", &RM::LoadBytes, "relPath -> string|nil  the bytes of a text asset (LoadAsset, its reference kept); nil for another "
          "kind of asset or none")
      .Static("LoadText", &RM::LoadText, "relPath -> string|nil  the text of a text asset (LoadAsset, its reference kept); nil for another "
          "kind of asset or none")
      .Static("LoadSharedBytes",
              [](const std::string& filePath, std::optional<std::string> extension) {
                // The C++ function requires both arguments. The empty string fills the second when
                // a script leaves it out, and the result is the same whatever is passed.
                return RM::LoadSharedBytes(filePath, extension.value_or(""));
              }, "filePath [, extension] -> string|nil  the bytes of a file below the shared scripts (extension is "
          "not used); nil, with an error line, when it is missing or the path leaves the root")
      .Static("LoadSharedText", &RM::LoadSharedText, "filePath -> string|nil  the text of a file below the shared scripts; nil, with an error line, when "
          "it is missing or the path leaves the root")
      .Static("LoadFileBytes", &RM::LoadFileBytes,
          "relPath -> string|nil  the bytes of a loose file, writable copy first, then the in-package copy; "
          "nil, with a logged line, when in neither or when the path has \"..\" or is absolute")
      .Static("LoadDocFileBytes", &RM::LoadDocFileBytes, "relPath -> string|nil  the bytes of a loose file of the writable copy only; nil when it is not "
          "there or the path has \"..\" or is absolute")
      .Static("LoadInAppFileBytes", &RM::LoadInAppFileBytes,
          "relPath -> string|nil  the bytes of a loose file of the in-package copy only; nil, with a logged "
          "line, when it is not there or the path has \"..\" or is absolute")
      .Static("CopyFiles", &RM::CopyFiles, "relPath  copies one file of the in-package copy to the same path of the writable copy; nothing "
          "when it is missing or the path has \"..\" or is absolute")
      .Static("WriteDocFile", &RM::WriteDocFile, "relPath, content  creates or replaces a file of the writable copy with the bytes, making its "
          "folder; writes nothing (with a logged line) for a path with \"..\" or an absolute one")
      .Static("LoadAndUnzipFile", &RM::LoadAndUnzipFile, "relPath -> string  a gzip file (writable copy first) unpacked as text; \"\" when it is missing or "
          "empty; raises an error for data that is not gzip")
      .Static("LoadAndUnzipInAppFile", &RM::LoadAndUnzipInAppFile,
          "relPath -> string  a gzip file of the in-package copy unpacked as text; \"\" when it is missing; "
          "raises an error for data that is not gzip")
      .Static("GetLocalVersion", &RM::GetLocalVersion, "-> string  the text of version.txt, writable copy first; raises an error when neither copy has "
          "one")
      .Static("GetPackageVersion", &RM::GetPackageVersion, "-> string  the text of the in-package version.txt; raises an error when it is missing")
      .Static("GetLocalStage", &RM::GetLocalStage, "-> string  the text of the stage file, writable copy first; raises an error when neither copy has "
          "one")
      .Static("GetPackageStage", &RM::GetPackageStage, "-> string  the text of the in-package stage file; raises an error when it is missing")
      .Static("IsBiggerThan", &RM::IsBiggerThan,
          "current, other -> boolean  whether current is a higher Main.Sub.Fix than other, part by part (a "
          "missing part counts as 0); raises an error for a part that is not a number");
}

}  // namespace GF::Resource
