// PlayerPrefs (stored preferences) and Resources (the game's built-in files) for the scripts.
//
//   PlayerPrefs.SetInt("bestScore", 1200)
//   PlayerPrefs.Save()
//   local settings = Resources.LoadText("Setting/EngineInitSetting")

#include <optional>
#include <string>

#include "gflua/gflua.h"
#include "scenix/player_prefs.h"
#include "scenix/resources.h"
#include "script_host/engine_lua.h"

namespace GF {

// Exposes PlayerPrefs and Resources as tables of static functions, with no factory for creating
// either. The preference getters are wrapped to make their default optional, while the setters and
// the remaining calls are bound directly.
void BindEngineStorage(gflua::Env& env) {
  using scenix::PlayerPrefs;
  // The getters need lambdas because a function pointer carries no default arguments; bound
  // directly, they would ask for the default on every call. Changing a value and calling Save are
  // separate steps for the script.
  env.Class<PlayerPrefs>("PlayerPrefs")
      .Static("GetString",
              [](const std::string& key, std::optional<std::string> defaultValue) {
                // Without a default the script gets an empty text for a missing key, not nil, so a
                // test against nil does not find out whether the key exists. HasKey does.
                return PlayerPrefs::GetString(key, defaultValue.value_or(""));
              },
              "key [, defaultValue] -> string  a stored text, or the default")
      .Static("SetString", &PlayerPrefs::SetString, "key, value  stores a text")
      .Static("GetInt",
              [](const std::string& key, std::optional<int> defaultValue) {
                // GetInt("bestScore") passes 0 as the default and GetInt("bestScore", 50) passes
                // 50. A result of 0 can thus mean a stored 0 or a missing key.
                return PlayerPrefs::GetInt(key, defaultValue.value_or(0));
              },
              "key [, defaultValue] -> integer  a stored integer, or the default")
      .Static("SetInt", &PlayerPrefs::SetInt, "key, value  stores an integer")
      .Static("GetFloat",
              [](const std::string& key, std::optional<float> defaultValue) {
                // The default is narrowed from Lua's number to a float: 0.1 becomes about
                // 0.100000001. Compare such a result with a tolerance rather than for equality.
                return PlayerPrefs::GetFloat(key, defaultValue.value_or(0.0f));
              },
              "key [, defaultValue] -> number  a stored number, or the default")
      .Static("SetFloat", &PlayerPrefs::SetFloat, "key, value  stores a number")
      .Static("HasKey", &PlayerPrefs::HasKey, "key -> boolean  whether a value is stored under a key")
      .Static("DeleteKey", &PlayerPrefs::DeleteKey, "key  forgets a value")
      .Static("DeleteAll", &PlayerPrefs::DeleteAll, "forgets every value")
      .Static("Save", &PlayerPrefs::Save, "-> boolean  writes the values to disk now");
  using scenix::Resources;
  // LoadText can give nil, so a script has to check the result before using it as a string.
  env.Class<Resources>("Resources")
      .Static("LoadText", &Resources::LoadText, "path -> string|nil  the text of a built-in resource")
      .Static("UnloadUnusedAssets", &Resources::UnloadUnusedAssets,
              "-> integer  frees the bundle objects nothing else uses; how many");
}

}  // namespace GF
