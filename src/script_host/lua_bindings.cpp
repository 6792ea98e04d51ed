/*
 * Registers the host's bindings into one Lua environment and connects the profiler and the scene
 * manager to the script heap. The two callbacks installed for that keep no environment of their
 * own: each looks up LuaModule when it is called, so it follows the environment that is live then.
 * With none, the collection does nothing and the heap size is 0.
 */
#include "script_host/lua_bindings.h"

#include "assets/assets_lua.h"
#include "assets/bundle_mgr_lua.h"
#include "assets/scene_manager.h"
#include "battlefield/battlefield_lua.h"
#include "diagnostics/diagnostics_lua.h"
#include "files/files_lua.h"
#include "gflua/gflua.h"
#include "hot_update/hot_update_lua.h"
#include "input/input_lua.h"
#include "net/net_lua.h"
#include "net/network_manager_lua.h"
#include "scenix/profiler.h"
#include "script_host/engine_lua.h"
#include "script_host/lua_module.h"
#include "script_host/values/value_bindings.h"
#include "services/services_lua.h"
#include "shell/shell_lua.h"
#include "ui/ui_lua.h"
#include "util/util_lua.h"

namespace GF {

namespace {

// Scene switches collect the live environment; the asset layer cannot reach the script host itself.
void CollectLiveLua() {
  if (!LuaModule::ExistInstance()) return;
  gflua::Env* env = LuaModule::Inst()->LuaEnv();
  if (!env) return;
  // Runs a full collection cycle at once, whatever pacing the environment's collector settings
  // give.
  lua_gc(env->State(), LUA_GCCOLLECT);
  env->Tick();
}

// The memory statistics' script heap: the live environment's, in bytes.
std::int64_t LiveLuaHeapBytes() {
  // With no registered instance, a LuaModule found among the objects is used; if that fails too,
  // module is null and the result is 0.
  auto module = LuaModule::ExistInstance() ? LuaModule::Inst() : scenix::Object::FindObjectOfType<LuaModule>();
  gflua::Env* env = module ? module->LuaEnv() : nullptr;
  if (!env) return 0;
  // LUA_GCCOUNT gives whole kilobytes and LUA_GCCOUNTB the remaining bytes: 2048 and 100 make 2048
  // * 1024 + 100 = 2097252. Widening before the multiplication keeps a heap of 2 GiB or more from
  // overflowing int.
  return std::int64_t{lua_gc(env->State(), LUA_GCCOUNT)} * 1024 + lua_gc(env->State(), LUA_GCCOUNTB);
}

}  // namespace

void RegisterBindings(gflua::Env& env) {
  // Engine classes first: the host's components derive from them.
  BindVectors(env);
  BindRay(env);
  BindBounds(env);
  BindColor(env);
  BindQuaternion(env);
  BindEngineObjects(env);
  BindEngineLayout(env);
  BindEngineTime(env);
  BindEngineApplication(env);
  BindEngineStorage(env);
  BindEngineSystem(env);
  BindEngineWaits(env);
  BindEngineWeb(env);
  BindComponentLookup(env);
  BindEngineRenderers(env);
  BindEngineEffects(env);
  BindEngineAnimation(env);
  BindEnginePhysics(env);
  BindEngineText(env);
  BindEngineOverlay(env);
  BindEngineAssets(env);
  BindEngineAudio(env);
  BindEngineUI(env);
  BindEngineInput(env);
  BindEngineCamera(env);
  BindEngineTweens(env);
  BindEngineGpuSkin(env);
  BindEngineAnalytics(env);

  BindMain(env);
  BindCoUtil(env);
  Utils::BindFileUtils(env);
  Utils::BindCommon(env);
  BindResPathMgr(env);
  BindCoreExtend(env);
  Resource::BindResourceManager(env);
  Resource::Scenes::BindSceneManager(env);
  Resource::Bundle::BindBundles(env);
  BindLuaModule(env);
  BindSocketDriver(env);
  Utils::BindNetworkManager(env);
  HotUpdate::BindHotUpdate(env);
  Resource::UI::BindUI(env);
  Utils::BindYaml(env);
  Utils::BindDevice(env);
  Utils::BindScenixUtils(env);
  Utils::BindScenixExtend(env);
  BindDiagnostics(env);
  BindBattlefield(env);
  BindObjectDicItem(env);
  BindServices(env);
  // The function is installed without reference to env, so registering a later environment just
  // sets the same source again.
  scenix::Profiler::SetScriptHeapSource(LiveLuaHeapBytes);
  Input::BindInput(env);
  // CollectLua gives access to the scene manager's stored hook, and the assignment replaces what
  // it held.
  Resource::Scenes::SceneManager::CollectLua() = CollectLiveLua;
}

}  // namespace GF
