// Debug and Application for the scripts.
//
//   if Application.platform == RuntimePlatform.Android then Debug.Log("on a phone") end

#include <string>

#include "gflua/gflua.h"
#include "scenix/application.h"
#include "scenix/engine.h"
#include "scenix/log.h"
#include "script_host/engine_lua.h"

namespace GF {
namespace {

// The class behind the global Debug: the log writers take any Lua value.
struct ScriptDebug {
  // Log, LogWarning and LogError differ only in the level they pass to Write, which turns the
  // value into text with ToText and then logs it. They take the raw stack value, so a script can
  // log a table, a boolean or nil without converting it first.
  static void Log(gflua::StackValue message) { Write(scenix::LogLevel::Info, message); }
  static void LogWarning(gflua::StackValue message) { Write(scenix::LogLevel::Warning, message); }
  static void LogError(gflua::StackValue message) { Write(scenix::LogLevel::Error, message); }

  // The text is made before the log is called, so when __tostring fails the error goes to the
  // script and no line is written.
  static void Write(scenix::LogLevel level, const gflua::StackValue& message) {
    scenix::Log::Write(level, ToText(message));
  }

  // tostring(value), called protected so that a failing __tostring raises a clean error here.
  static std::string ToText(const gflua::StackValue& value) {
    lua_State* L = value.State();
    size_t length = 0;
    // Debug.Log() logs nil, as print(nil) would; the slot past the arguments is no value of the call.
    if (value.Type() == LUA_TNONE) return "nil";
    if (lua_type(L, value.Index()) == LUA_TSTRING) {
      const char* text = lua_tolstring(L, value.Index(), &length);
      return std::string(text, length);
    }
    int top = lua_gettop(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    lua_pushstring(L, "tostring");
    lua_rawget(L, -2);
    lua_pushvalue(L, value.Index());
    int status = lua_pcall(L, 1, 1, 0);
    const char* text = lua_tolstring(L, -1, &length);
    std::string result = text != nullptr ? std::string(text, length) : std::string(luaL_typename(L, -1));
    lua_settop(L, top);
    if (status != LUA_OK) throw gflua::LuaError(result);
    return result;
  }
};

void Quit() { scenix::Engine::Get().Quit(); }

}  // namespace

void BindEngineApplication(gflua::Env& env) {
  using scenix::Application;
  using scenix::RuntimePlatform;
  env.Class<ScriptDebug>("Debug")
      .Static("Log", &ScriptDebug::Log,
          "message  logs a line at information level: a string as it is (NUL bytes too), anything else through "
          "tostring (nil without an argument)")
      .Static("LogWarning", &ScriptDebug::LogWarning, "message  the same at warning level")
      .Static("LogError", &ScriptDebug::LogError, "message  the same at error level");
  env.Class<Application>("Application")
      .Static("Quit", &Quit, "asks the application to quit after the current frame")
      .StaticProperty("platform", &Application::platform, "the platform the host runs as")
      .StaticProperty("isEditor", &Application::isEditor, "whether the host runs as the editor")
      .StaticProperty("isPlaying", &Application::isPlaying, "whether the game is playing")
      .StaticProperty("isBatchMode", &Application::isBatchMode,
                      "whether the run is unattended: headless, without --window and without --watch")
      .StaticProperty("dataPath", &Application::dataPath, "the game's data folder")
      .StaticProperty("persistentDataPath", &Application::persistentDataPath, "the writable data folder")
      .StaticProperty("streamingAssetsPath", &Application::streamingAssetsPath, "the in-package assets folder");
  env.Enum<RuntimePlatform>("RuntimePlatform", {{"OSXEditor", RuntimePlatform::OSXEditor},
                                                {"OSXPlayer", RuntimePlatform::OSXPlayer},
                                                {"WindowsPlayer", RuntimePlatform::WindowsPlayer},
                                                {"WindowsEditor", RuntimePlatform::WindowsEditor},
                                                {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
                                                {"Android", RuntimePlatform::Android},
                                                {"LinuxPlayer", RuntimePlatform::LinuxPlayer},
                                                {"LinuxEditor", RuntimePlatform::LinuxEditor}});
}

}  // namespace GF
