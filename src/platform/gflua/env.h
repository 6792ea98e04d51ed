#pragma once
// One Lua environment: the state with its standard libraries and the preloaded "cjson" module, the
// host's loaders as the only way to other modules, globals, class and enumeration bindings, collector control, the maintenance tick
// and disposal. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gflua/binding_info.h"
#include "gflua/class_builder.h"
#include "gflua/enum.h"
#include "gflua/value.h"

namespace gflua {

namespace detail {
struct EnvState;
}  // namespace detail

// Lua's own defaults: incremental, a new cycle when the heap has doubled.
struct CollectorSettings {
  enum class Mode { Incremental, Generational };
  Mode mode = Mode::Incremental;
  int pause = 200;           // percent of the heap after a full cycle at which the next one starts
  int stepMultiplier = 100;  // incremental: work per allocated byte
  int minorMultiplier = 20;  // generational: heap growth, in percent, that triggers a minor collection
  int majorMultiplier = 100; // generational: growth over the last major collection that triggers one
};

class Env {
 public:
  // Gets a module name as a file path that it may rewrite (the chunk is then named after it, so
  // errors show that file and line); returns the file's bytes, or nothing to let other loaders try.
  using Loader = std::function<std::optional<std::string>(std::string& path)>;
  // What a loader looked through for a path it did not find, for require's error ("in the roots a, b").
  using SearchDescription = std::function<std::string(const std::string& path)>;
  using ErrorReporter = std::function<void(std::string_view message)>;

  Env();
  ~Env();  // closes the environment if Dispose has not
  Env(const Env&) = delete;
  Env& operator=(const Env&) = delete;

  // The main Lua state; throws DisposedError once disposed.
  lua_State* State() const;
  // The height of the main stack while the host holds nothing on it: the environment's standing message
  // handler sits at its bottom.
  static constexpr int kBaseStackHeight = 1;
  bool IsDisposed() const;

  // Loaders run after package.preload, in the order added; Lua's own searchers (the working directory,
  // the system's Lua folders, native libraries) are not there, and package.path and cpath are empty.
  void AddLoader(Loader loader, SearchDescription searched = {});
  // require(module) loads luaopen_<module> from that native library, and no other native code loads.
  void PreloadNativeModule(const std::string& module, const std::string& libraryPath);
  // Loaders and DoString take Lua text only unless precompiled chunks are allowed (they are not
  // checked by Lua and can corrupt memory when damaged).
  void SetBinaryChunksAllowed(bool allowed);

  // Development runs: reading a member that a bound class, a namespace or an enumeration does not have
  // raises an error naming both ("'Time' has no member 'detlaTime'") instead of quietly giving nil.
  // It costs instances their direct method lookup, so it is off by default; it covers bindings made
  // before and after the call.
  void SetStrictMembers(bool strict);

  // math.randomseed(seed): the environment's random numbers repeat for the same seed.
  void SeedRandom(std::uint64_t seed);

  // Runs code as a chunk named chunkName (a name starting with "@" reads as a file name in messages).
  std::vector<Value> DoString(std::string_view code, std::string_view chunkName = "chunk");
  // require(module): the module's value.
  Value Require(std::string_view module);

  template <class T = Value>
  T GetGlobal(std::string_view name) const {
    lua_State* L = State();
    detail::StackRestore restore(L);
    PushGlobal(L, name);
    return FromStack<T>(L, -1, "global", name);
  }
  template <class T>
  void SetGlobal(std::string_view name, T&& value) {
    lua_State* L = State();
    detail::StackRestore restore(L);
    lua_pushglobaltable(L);
    lua_pushlstring(L, name.data(), name.size());
    Convert<std::decay_t<T>>::Push(L, std::forward<T>(value));
    lua_rawset(L, -3);
  }
  // The globals table, whatever the scripts did to the name _G.
  Ref Globals() const;
  // The global function name, or an empty reference when the global is not a function.
  Ref GetGlobalFunction(std::string_view name) const;

  template <class T>
  ClassBuilder<T> Class(std::string_view fullName) {
    lua_State* L = State();
    return ClassBuilder<T>(L, detail::RegisterClass(L, fullName, detail::TypeKey<T>(), typeid(T),
                                                    detail::DestroyedTest<T>()));
  }
  template <class E>
  void Enum(std::string_view fullName, std::initializer_list<EnumValue> values) {
    static_assert(std::is_enum_v<E>, "Enum<E>: E must be an enumeration");
    detail::RegisterEnum(State(), fullName, values);
  }

  // Every static function, method and constructor of the classes bound so far, by class and name.
  std::vector<MemberInfo> Members() const;
  // The bound classes with their bases, and the enumerations, by name.
  std::vector<ClassInfo> Classes() const;
  std::vector<EnumInfo> Enums() const;

  // The maintenance tick: releases the registry slots of references the host no longer holds.
  void Tick();
  std::size_t PendingReleaseCount() const;
  // Descriptions ("function at Bootstrap.lua:12") of the Lua functions host callbacks still hold.
  std::vector<std::string> LiveCallbacks() const;
  // Closes the environment, unless host callbacks into it are alive: then reports them through the
  // error reporter, leaves it open and returns false. Disposing twice does nothing.
  bool Dispose();
  // Where refusals are reported (standard error by default).
  void SetErrorReporter(ErrorReporter reporter);

  // The heap Lua's collector reports; 0 once disposed.
  int HeapSizeKb() const;
  std::size_t HeapSizeBytes() const;
  // The collector's mode and parameters. Lua 5.4 keeps the pause, step and major multipliers in one byte
  // as a quarter of the value and the minor multiplier in one byte, so larger values are held at the
  // largest one (1020, 200) rather than wrapping around; 0 keeps Lua's value.
  void SetCollector(const CollectorSettings& settings);
  // Holds the collector (it keeps its settings) until GcRestart.
  void GcStop();
  void GcRestart();
  void FullGc();

 private:
  static void PushGlobal(lua_State* L, std::string_view name);
  void Close();

  std::shared_ptr<detail::EnvState> state_;
};

}  // namespace gflua
