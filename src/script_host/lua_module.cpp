#include "script_host/lua_module.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include <utility>

#include "scenix/application.h"
#include "scenix/frame_phases.h"
#include "scenix/log.h"
#include "scenix/random.h"
#include "scenix/time.h"
#include "script_host/lua_bindings.h"
#include "shell/global_config.h"

namespace GF {
namespace {

constexpr float kDisposeSettleSeconds = 0.2f;

// The name as a Lua string literal, so that no module name can end the literal and run as code.
std::string LuaQuoted(std::string_view name) {
  std::string quoted = "'";
  for (char c : name) {
    auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '\'' || byte < 0x20) {
      quoted += fmt::format("\\{:03d}", byte);
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace

// Generational: the short-lived tables and strings of a frame go in minor collections that skip the
// long-lived bindings and data, and one runs each time the heap grows by a fifth, which keeps it small
// on phones. A major collection comes after half again of the heap the last one left (Lua's default,
// a doubling, is too much for a phone), and after one that frees little, full collections are paced by
// a pause of 120 rather than Lua's 200. A pause of 100 with a very large step multiplier instead makes
// every few kilobytes allocated run a whole collection.
gflua::CollectorSettings LuaModule::collectorSettings{.mode = gflua::CollectorSettings::Mode::Generational,
                                                      .pause = 120,
                                                      .minorMultiplier = 20,
                                                      .majorMultiplier = 50};

template <class F, class... Args>
void LuaModule::CallIfSet(const F& hook, Args... args) {
  if (!hook) return;
  struct Depth {
    LuaModule& host;
    explicit Depth(LuaModule& h) : host(h) { ++host._hookDepth; }
    ~Depth() {
      if (--host._hookDepth == 0) host._replacedHooks.clear();
    }
  } depth(*this);
  hook(args...);
}

template <class F>
void LuaModule::ReplaceHook(F& hook, F value) {
  // A hook replaced while hooks run may be the running one: it lives on until the outermost returns.
  if (_hookDepth > 0 && hook) _replacedHooks.push_back(std::make_shared<F>(std::move(hook)));
  hook = std::move(value);
}

void LuaModule::LaunchLua() {
  CreateLua();
  Execution("Bootstrap");
  InitLuaFunction();
  // The hooks of an environment retired at re-entry have just been replaced.
  CloseRetiredEnvironments();
}

void LuaModule::CreateLua() {
  // An environment launched over: its hooks may still hold it until the new ones replace them. The
  // values Import cached are its values, not the new environment's.
  if (_luaEnv) _retiredEnvs.push_back(std::move(_luaEnv));
  importCache.clear();
  _luaEnv = std::make_unique<gflua::Env>();
  gflua::Env& env = *_luaEnv;
  env.SetErrorReporter([](std::string_view message) { scenix::Log::Error("{0}", message); });
  env.SetCollector(collectorSettings);
  // Thousands of bindings are made next, all of them alive: the collector waits for the first script.
  env.GcStop();
  env.SeedRandom(scenix::Random::NextSeed());
  env.AddLoader(&LuaModule::CustomLoader, &LuaModule::SearchedPlaces);
  if (auto debuggerCore = DebuggerCorePath()) env.PreloadNativeModule("emmy_core", *debuggerCore);
  // Bundles carry the scripts compiled by the packer; loose project files are always source text.
  env.SetBinaryChunksAllowed(!GlobalConfig::IsDevelopmentMode());
  // A misspelled host member fails where it is read in the editor; players keep the direct method
  // lookup of instances (bench/lua_calls measures both) and read nil.
  env.SetStrictMembers(scenix::Application::isEditor());
  RegisterBindings(env);
  env.GcRestart();
}

void LuaModule::InitLuaFunction() {
  gflua::Env& env = RequireEnv();
  // Every global is read before any hook is installed: one that does not convert leaves all the hooks
  // as they were, never half of them from each environment.
  auto focus = env.GetGlobal<FuncBool>("GlobalApplicationFocus");
  auto pause = env.GetGlobal<FuncBool>("GlobalApplicationPause");
  auto update = env.GetGlobal<std::function<void()>>("GlobalUpdate");
  auto fixedUpdate = env.GetGlobal<std::function<void()>>("GlobalFixedUpdate");
  auto lateUpdate = env.GetGlobal<std::function<void()>>("GlobalLateUpdate");
  auto debug = env.GetGlobal<std::function<void()>>("OpenDebugLua");
  auto finishHotUpdate = env.GetGlobal<std::function<void()>>("GlobalFinishHotUpdate");
  auto loadingPercent = env.GetGlobal<LoadingPercentAction>("GlobalLoadingPercent");
  ReplaceHook(OnApplicationFocusAction, std::move(focus));
  ReplaceHook(OnApplicationPauseAction, std::move(pause));
  ReplaceHook(OnGameUpdateAction, std::move(update));
  ReplaceHook(OnGameFixedUpdateAction, std::move(fixedUpdate));
  ReplaceHook(OnGameLateUpdateAction, std::move(lateUpdate));
  ReplaceHook(OnGameDebugAction, std::move(debug));
  ReplaceHook(OnFinishHotUpdate, std::move(finishHotUpdate));
  ReplaceHook(OnSetLoadingPercent, std::move(loadingPercent));
  _hooksEnv = &env;
  if (GlobalConfig::IsDevelopmentMode()) WarnUnknownHooks(env);
}

const std::vector<std::string_view>& LuaModule::ScriptHooks() {
  static const std::vector<std::string_view> kHooks{
      "GlobalApplicationFocus", "GlobalApplicationPause", "GlobalUpdate",         "GlobalFixedUpdate",
      "GlobalLateUpdate",       "GlobalFinishHotUpdate",  "GlobalLoadingPercent", "OpenDebugLua"};
  return kHooks;
}

void LuaModule::WarnUnknownHooks(gflua::Env& env) {
  const auto& hooks = ScriptHooks();
  for (const auto& [key, value] : env.Globals().Pairs()) {
    if (key.Type() != LUA_TSTRING || value.Type() != LUA_TFUNCTION) continue;
    auto name = key.As<std::string>();
    if (!name.starts_with("Global") || std::find(hooks.begin(), hooks.end(), name) != hooks.end()) continue;
    scenix::Log::Warning("LuaModule: the global function {0} is not a hook the host calls (the hooks are {1})", name,
                         fmt::join(hooks, ", "));
  }
}

void LuaModule::DisableLua() {
  ReplaceHook(OnGameUpdateAction, {});
  ReplaceHook(OnGameFixedUpdateAction, {});
  ReplaceHook(OnGameLateUpdateAction, {});
  ReplaceHook(OnGameDebugAction, {});
  ReplaceHook(OnApplicationFocusAction, {});
  ReplaceHook(OnApplicationPauseAction, {});
}

scenix::Routine LuaModule::DisposeLua() {
  return DisposeSteps(std::static_pointer_cast<LuaModule>(shared_from_this()));
}

scenix::Routine LuaModule::DisposeSteps(std::shared_ptr<LuaModule> self) {
  std::unique_ptr<gflua::Env> env = std::move(self->_luaEnv);
  self->DisableLua();
  self->importCache.clear();
  if (env) env->Tick();
  co_yield scenix::Wait::EndOfFrame();

  // The hot-update hooks outlive DisableLua so that a report during the frame still reaches the scripts;
  // the environment that installed them is going now, and they must not be what keeps it open.
  if (env && self->_hooksEnv == env.get()) {
    self->ReplaceHook(self->OnFinishHotUpdate, {});
    self->ReplaceHook(self->OnSetLoadingPercent, {});
    self->_hooksEnv = nullptr;
  }
  // A refusal has been reported with the callbacks that hold the environment; it stays open for them.
  if (env && !env->Dispose()) self->_retiredEnvs.push_back(std::move(env));
  env.reset();
  co_yield scenix::Wait::Seconds(kDisposeSettleSeconds);

  self->CloseRetiredEnvironments();
}

void LuaModule::CloseRetiredEnvironments() {
  std::erase_if(_retiredEnvs, [](const std::unique_ptr<gflua::Env>& env) {
    env->Tick();
    env->FullGc();
    return env->LiveCallbacks().empty() && env->Dispose();
  });
}

void LuaModule::FinishHotUpdate() { CallIfSet(OnFinishHotUpdate); }

void LuaModule::SetLoadingPercent(float percent, std::int64_t finishedSize, std::int64_t totalSize) {
  CallIfSet(OnSetLoadingPercent, percent, finishedSize, totalSize);
}

void LuaModule::GameDebug() { CallIfSet(OnGameDebugAction); }

gflua::Env& LuaModule::RequireEnv() const {
  if (!_luaEnv) throw gflua::Error("LuaModule: there is no Lua environment (LaunchLua has not run)");
  return *_luaEnv;
}

gflua::Value LuaModule::RunChunk(const std::string& code) {
  std::vector<gflua::Value> results = RequireEnv().DoString(code, "chunk");
  return results.empty() ? gflua::Value() : std::move(results.front());
}

gflua::Value LuaModule::Execution(std::string_view script) { return RunChunk("return require " + LuaQuoted(script)); }

gflua::Value LuaModule::CallScript(std::string_view path) {
  return RunChunk("return require(" + LuaQuoted(path) + ")");
}

gflua::Value LuaModule::Import(const std::string& fileName) {
  if (auto cached = importCache.find(fileName); cached != importCache.end()) return cached->second;
  gflua::Value value = CallScript(fileName);
  importCache.emplace(fileName, value);
  return value;
}

double LuaModule::TotalMemory() const {
  if (!scenix::Application::isPlaying() || !_luaEnv) return 0.0;
  return _luaEnv->HeapSizeKb();
}

void LuaModule::Update() {
  {
    scenix::PhaseScope phase(scenix::phase::kGlobalUpdate);
    CallIfSet(OnGameUpdateAction);
  }
  if (_luaEnv && scenix::Time::time() - lastGCTime > GCInterval) {
    scenix::PhaseScope phase(scenix::phase::kLuaCollector);
    _luaEnv->Tick();
    CloseRetiredEnvironments();
    lastGCTime = scenix::Time::time();
  }
}

void LuaModule::FixedUpdate() {
  scenix::PhaseScope phase(scenix::phase::kGlobalFixedUpdate);
  CallIfSet(OnGameFixedUpdateAction);
}

void LuaModule::LateUpdate() {
  scenix::PhaseScope phase(scenix::phase::kGlobalLateUpdate);
  CallIfSet(OnGameLateUpdateAction);
}

void LuaModule::OnApplicationFocus(bool hasFocus) { CallIfSet(OnApplicationFocusAction, hasFocus); }

void LuaModule::OnApplicationPause(bool paused) { CallIfSet(OnApplicationPauseAction, paused); }

}  // namespace GF
