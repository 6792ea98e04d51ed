/*
 * Owns one Lua state from creation to close and runs host requests against it. The state pointer
 * and the bookkeeping around it sit in a shared EnvState, whose null L marks the environment as
 * disposed. Calls that need a live state fetch it through State(), which throws after disposal,
 * while Tick, the heap sizes and Dispose treat a disposed environment as nothing to do. Work that
 * runs scripts pushes a message handler, calls above it and restores the stack on the way out,
 * even when an error is thrown.
 */
#include "gflua/env.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "gflua/env_state.h"
#include "gflua/sampler_probe.h"
#include "gflua/util_module.h"

extern "C" {
#include <lua-cjson.h>
}

namespace gflua {
namespace detail {
void AddSearcher(lua_State* L, EnvState& state, Env::Loader loader, Env::SearchDescription searched);
void RestrictModuleSearch(lua_State* L);
void PreloadNativeModule(lua_State* L, const std::string& module, const std::string& libraryPath);
}  // namespace detail

namespace {

// Lua stores these as a quarter of the value in one byte: 1020 / 4 = 255 fits, while 1024 / 4 =
// 256 would wrap to 0.
constexpr int kMaxGcParameter = 1020;
constexpr int kMaxMinorMultiplier = 200;

void ReportToStderr(std::string_view message) {
  // A string_view need not end in a null byte, so the length is passed along with the pointer.
  std::fprintf(stderr, "gflua: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace

Env::Env() : state_(std::make_shared<detail::EnvState>()) {
  lua_State* L = luaL_newstate();
  if (L == nullptr) throw Error("cannot create a Lua state");
  *static_cast<detail::EnvState**>(lua_getextraspace(L)) = state_.get();
  state_->L = L;
  state_->reportError = ReportToStderr;
  // Pushed before anything else so that it stays at index 1, the height kBaseStackHeight counts
  // on.
  lua_pushcfunction(L, detail::TracebackHandler);  // the standing message handler (protected_call.h)
  // The libraries must be open before the next two steps, which alter the os and package tables
  // they create.
  luaL_openlibs(L);
  detail::InstallExit(L);
  detail::RestrictModuleSearch(L);
  luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
  lua_pushcfunction(L, luaopen_cjson);
  lua_setfield(L, -2, "cjson");
  lua_pop(L, 1);
  detail::PreloadUtilityModule(L);
  detail::InstallBoxMetatables(L, *state_);
  detail::AttachSampler(L);
}

// Unlike Dispose, this closes even while host callbacks are alive.
Env::~Env() {
  if (!IsDisposed()) Close();
}

lua_State* Env::State() const {
  if (state_->Disposed()) throw DisposedError();
  return state_->L;
}

bool Env::IsDisposed() const { return state_->Disposed(); }

void Env::AddLoader(Loader loader, SearchDescription searched) {
  detail::AddSearcher(State(), *state_, std::move(loader), std::move(searched));
}

void Env::PreloadNativeModule(const std::string& module, const std::string& libraryPath) {
  detail::PreloadNativeModule(State(), module, libraryPath);
}

void Env::SetBinaryChunksAllowed(bool allowed) { state_->chunkMode = allowed ? "bt" : "t"; }

void Env::SetStrictMembers(bool strict) { detail::SetStrictMembers(State(), *state_, strict); }

void Env::SeedRandom(std::uint64_t seed) {
  lua_State* L = State();
  int handler = detail::PushMessageHandler(L);
  detail::StackRestore restore(L, handler - 1);
  lua_getglobal(L, "math");
  lua_getfield(L, -1, "randomseed");
  lua_remove(L, -2);
  // A seed above the signed 64-bit range arrives as a negative integer with the same bits.
  lua_pushinteger(L, static_cast<lua_Integer>(seed));
  detail::ProtectedCall(L, handler, 1, 0);
}

std::vector<Value> Env::DoString(std::string_view code, std::string_view chunkName) {
  lua_State* L = State();
  int handler = detail::PushMessageHandler(L);
  detail::StackRestore restore(L, handler - 1);
  std::string name(chunkName);
  if (luaL_loadbufferx(L, code.data(), code.size(), name.c_str(), state_->chunkMode) != LUA_OK) {
    throw LuaError(lua_tostring(L, -1));
  }
  detail::ProtectedCall(L, handler, 0, LUA_MULTRET);
  // The results replace the chunk just above the handler: with the handler at 2, two results lie
  // at 3 and 4.
  return Convert<Rest>::Check(L, handler + 1);
}

Value Env::Require(std::string_view module) {
  lua_State* L = State();
  int handler = detail::PushMessageHandler(L);
  detail::StackRestore restore(L, handler - 1);
  PushGlobal(L, "require");
  lua_pushlstring(L, module.data(), module.size());
  // Lua 5.4's require also returns loader data; asking for one result drops it.
  detail::ProtectedCall(L, handler, 1, 1);
  return Convert<Value>::Check(L, -1);
}

// Leaves one value on the stack, nil for a missing global. The raw read bypasses metamethods a
// script may have set on the globals table, so none can raise an error here.
void Env::PushGlobal(lua_State* L, std::string_view name) {
  lua_pushglobaltable(L);
  lua_pushlstring(L, name.data(), name.size());
  lua_rawget(L, -2);
  lua_remove(L, -2);
}

Ref Env::Globals() const {
  lua_State* L = State();
  detail::StackRestore restore(L);
  lua_pushglobaltable(L);
  return Ref::At(L, -1);
}

Ref Env::GetGlobalFunction(std::string_view name) const {
  lua_State* L = State();
  detail::StackRestore restore(L);
  PushGlobal(L, name);
  return lua_type(L, -1) == LUA_TFUNCTION ? Ref::At(L, -1) : Ref();
}

void Env::Tick() {
  if (IsDisposed()) return;
  // Releasing can run finalizers whose host objects queue more slots: those wait for the next tick.
  std::vector<int> releases;
  releases.swap(state_->pendingReleases);
  for (int ref : releases) luaL_unref(state_->L, LUA_REGISTRYINDEX, ref);
}

std::size_t Env::PendingReleaseCount() const { return state_->pendingReleases.size(); }

std::vector<std::string> Env::LiveCallbacks() const {
  std::vector<std::string> descriptions;
  for (const auto& [id, description] : state_->liveCallbacks) descriptions.push_back(description);
  return descriptions;
}

// After a refusal the environment stays usable, and the call can be repeated once the callbacks
// are gone.
bool Env::Dispose() {
  if (IsDisposed()) return true;
  // Host objects that only Lua holds may be what keeps a callback alive.
  lua_gc(state_->L, LUA_GCCOLLECT);
  if (!state_->liveCallbacks.empty()) {
    std::string message = fmt::format("cannot dispose the Lua environment while {} host callback(s) into it are alive:",
                                      state_->liveCallbacks.size());
    for (const auto& [id, description] : state_->liveCallbacks) message += "\n\t" + description;
    state_->reportError(message);
    return false;
  }
  Close();
  return true;
}

void Env::Close() { detail::CloseState(*state_); }

void Env::SetErrorReporter(ErrorReporter reporter) {
  // An empty reporter falls back to standard error, so Dispose can call reportError without
  // testing it.
  state_->reportError = reporter ? std::move(reporter) : ReportToStderr;
}

int Env::HeapSizeKb() const { return IsDisposed() ? 0 : lua_gc(state_->L, LUA_GCCOUNT); }

std::size_t Env::HeapSizeBytes() const {
  if (IsDisposed()) return 0;
  // Lua gives whole kilobytes and the remaining bytes separately: 3 and 100 make 3 * 1024 + 100 =
  // 3172.
  return static_cast<std::size_t>(lua_gc(state_->L, LUA_GCCOUNT)) * 1024 +
         static_cast<std::size_t>(lua_gc(state_->L, LUA_GCCOUNTB));
}

void Env::SetCollector(const CollectorSettings& settings) {
  lua_State* L = State();
  // The pause also paces the generational mode's full collections after one that freed little.
  lua_gc(L, LUA_GCINC, std::clamp(settings.pause, 0, kMaxGcParameter),
         std::clamp(settings.stepMultiplier, 0, kMaxGcParameter), 0);
  // This has to come second, because LUA_GCINC above also switches the collector to incremental
  // mode. Negative settings clamp to 0, which keeps Lua's current value.
  if (settings.mode == CollectorSettings::Mode::Generational) {
    lua_gc(L, LUA_GCGEN, std::clamp(settings.minorMultiplier, 0, kMaxMinorMultiplier),
           std::clamp(settings.majorMultiplier, 0, kMaxGcParameter));
  }
}

void Env::GcStop() { lua_gc(State(), LUA_GCSTOP); }

void Env::GcRestart() { lua_gc(State(), LUA_GCRESTART); }

void Env::FullGc() { lua_gc(State(), LUA_GCCOLLECT); }

}  // namespace gflua
