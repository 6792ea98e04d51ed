#pragma once
// The Lua host: owns the one Lua environment of the game, runs the "Bootstrap" module, reads the
// scripts' global hooks and calls them from the frame, the physics step, focus and pause, and the
// hot-update flow. It also tears the environment down for a re-entry and runs modules for the host.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gflua/gflua.h"
#include "scenix/coroutine.h"
#include "shell/lua_peer_table.h"
#include "shell/singleton_mono.h"

namespace GF {

class LuaModule : public SingletonMono<LuaModule> {
 public:
  using FuncBool = std::function<void(bool)>;
  using LoadingPercentAction = std::function<void(float, std::int64_t, std::int64_t)>;

  // Hooks bound to the scripts' globals; an empty hook is skipped.
  FuncBool OnApplicationFocusAction;              // GlobalApplicationFocus
  FuncBool OnApplicationPauseAction;              // GlobalApplicationPause
  std::function<void()> OnGameUpdateAction;       // GlobalUpdate
  std::function<void()> OnGameFixedUpdateAction;  // GlobalFixedUpdate
  std::function<void()> OnGameLateUpdateAction;   // GlobalLateUpdate
  std::function<void()> OnGameDebugAction;        // OpenDebugLua
  std::function<void()> OnFinishHotUpdate;        // GlobalFinishHotUpdate
  LoadingPercentAction OnSetLoadingPercent;       // GlobalLoadingPercent

  // Game time of the last maintenance tick, and the game time between ticks.
  float lastGCTime = 0.0f;
  static constexpr float GCInterval = 60.0f;

  // The development script roots below the game folder; a later root wins.
  static constexpr std::array<std::string_view, 4> vornFilePath{
      "Assets/Game/Scripts/LuaScripts/Shared", "Assets/Engine/Scripts/LuaScripts/Engine",
      "Assets/Game/Scripts/LuaScripts/Game", "Assets/Game/Scripts/LuaScripts/Local"};

  // Values of the modules run through Import, by the name they were imported with. They belong to
  // the environment that ran them, so the cache is emptied when that environment is disposed.
  std::map<std::string, gflua::Value, std::less<>> importCache;

  // The collector each new environment starts with.
  static gflua::CollectorSettings collectorSettings;
  // The live environment, or null while there is none.
  gflua::Env* LuaEnv() const { return _luaEnv.get(); }

  // CreateLua, then the module "Bootstrap", then InitLuaFunction. A Lua error is raised to the caller
  // (with the Lua traceback) and leaves every hook empty.
  void LaunchLua();
  void CreateLua();
  // Reads the eight script globals into the hooks; a nil global leaves its hook empty. All are read
  // before any is installed. In development mode a function global named Global* that is no hook gets
  // a warning (a misspelt hook is otherwise silently never called).
  void InitLuaFunction();
  // Empties the frame, physics, debug, focus and pause hooks. The hot-update hooks stay until the
  // disposal closes the environment that installed them (or the next InitLuaFunction replaces them).
  void DisableLua();
  // The teardown routine: detaches the environment and disables the hooks, waits for the end of the
  // frame, disposes the environment, waits 0.2 s of game time, then closes earlier environments whose
  // disposal was refused once nothing holds them any more. Nothing happens until it runs as a routine.
  scenix::Routine DisposeLua();

  void FinishHotUpdate();
  void SetLoadingPercent(float percent, std::int64_t finishedSize, std::int64_t totalSize);
  void GameDebug();

  // require(script) in the current environment, run as a chunk named "chunk": the module's value
  // (true for a module that returns nothing).
  gflua::Value Execution(std::string_view script);
  gflua::Value CallScript(std::string_view path);
  // CallScript once per name; later calls answer the cached value.
  gflua::Value Import(const std::string& fileName);

  // The Lua heap in kilobytes while playing with an environment, else 0.
  double TotalMemory() const;

  // The loader of `require`: a.b.c becomes the file path a/b/c.lua, written back into filePath.
  static std::optional<std::string> CustomLoader(std::string& filePath);
  // One script file by its path below the script roots (development mode) or as a compiled-script
  // asset (bundle mode); none, with a logged error, when it is missing.
  static std::optional<std::string> GetData(const std::string& filePath);
  // Where GetData looked for a path, for the error of a module that is not found.
  static std::string SearchedPlaces(const std::string& filePath);
  // The script debugger's native core: only in the editor, only from the build setting
  // "debuggerCorePath" of ProjectSettings/host.json.
  static std::optional<std::string> DebuggerCorePath();
  // The global functions the host looks up in the scripts ("GlobalUpdate", ...).
  static const std::vector<std::string_view>& ScriptHooks();

  // The instance table made by the class module's New(target): Import(luaPath).New(target). A module
  // that is not a table logs "LuaModule CreateByNew failed: <path>" and raises; so do a missing New
  // and a New that returns nothing. A first result that is not a table gives an empty reference.
  template <class Target>
  gflua::Ref CreateByNew(const std::string& luaPath, Target&& target) {
    gflua::Ref construct = NewFunctionOf(luaPath);
    return FirstTable(construct.Call<gflua::Rest>(std::forward<Target>(target)), "New", luaPath);
  }
  template <class Target>
  std::shared_ptr<LuaPeerTable> CreatePeerTable(const std::string& luaPath, Target&& target) {
    return std::make_shared<LuaPeerTable>(CreateByNew(luaPath, std::forward<Target>(target)));
  }
  // The peer made by the extension class o's Extend(gCom, url); null when o is not a table. A missing
  // Extend, or one that returns nothing, raises; a first result that is not a table gives a wrapper
  // holding none.
  template <class Component>
  std::shared_ptr<LuaPeerTable> GetPeerTable(const gflua::Value& o, Component&& gCom, const std::string& url) {
    gflua::Ref extend = ExtendFunctionOf(o);
    if (!extend) return nullptr;
    return std::make_shared<LuaPeerTable>(
        FirstTable(extend.Call<gflua::Rest>(std::forward<Component>(gCom), url), "Extend", url));
  }

  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

 private:
  static scenix::Routine DisposeSteps(std::shared_ptr<LuaModule> self);
  gflua::Env& RequireEnv() const;
  gflua::Value RunChunk(const std::string& code);
  gflua::Ref NewFunctionOf(const std::string& luaPath);
  static gflua::Ref ExtendFunctionOf(const gflua::Value& o);
  static gflua::Ref FirstTable(const gflua::Rest& results, std::string_view function, std::string_view what);
  void CloseRetiredEnvironments();
  // Calls the hook in place (no copy per call); ReplaceHook keeps a replaced one alive while hooks run,
  // since a script may replace or empty the hook that is running (DisableLua at re-entry).
  template <class F, class... Args>
  void CallIfSet(const F& hook, Args... args);
  template <class F>
  void ReplaceHook(F& hook, F value);
  static void WarnUnknownHooks(gflua::Env& env);

  std::unique_ptr<gflua::Env> _luaEnv;
  // The environment whose globals the hooks were read from.
  const gflua::Env* _hooksEnv = nullptr;
  int _hookDepth = 0;
  std::vector<std::shared_ptr<void>> _replacedHooks;
  // Environments whose disposal was refused because host callbacks still held them.
  std::vector<std::unique_ptr<gflua::Env>> _retiredEnvs;
};

}  // namespace GF
