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

// Exposes stored preferences and built-in resources as two classes with static functions only, so
// scripts call them without making an object. Setters change the values held in memory, and Save
// or quitting puts them on disk. The getters are wrapped to make their default optional, while the
// other functions are bound directly.
void BindEngineStorage(gflua::Env& env) {
  using scenix::PlayerPrefs;
  // A getter falls back to its default both when the key is missing and when it holds another
  // type. HasKey tells the two apart: if it is true and GetInt still gives the default, the stored
  // value may be a text or a fraction.
  env.Class<PlayerPrefs>("PlayerPrefs")
      .Static("GetString",
              [](const std::string& key, std::optional<std::string> defaultValue) {
                return PlayerPrefs::GetString(key, defaultValue.value_or(""));
              },
              "key [, defaultValue] -> string  the text stored under key, or defaultValue (\"\") when none or a value "
              "of another type is")
      .Static("SetString", &PlayerPrefs::SetString,
          "key, value  stores a text under key, replacing any value (on disk at Save or quit)")
      .Static("GetInt",
              [](const std::string& key, std::optional<int> defaultValue) {
                // With 1200 stored under bestScore the script gets 1200; with nothing stored it
                // gets 0, or the second argument if it passed one.
                return PlayerPrefs::GetInt(key, defaultValue.value_or(0));
              },
              "key [, defaultValue] -> integer  the integer stored under key, or defaultValue (0) when none or a value "
              "of another type is")
      .Static("SetInt", &PlayerPrefs::SetInt,
          "key, value  stores an integer under key, replacing any value (on disk at Save or quit)")
      .Static("GetFloat",
              [](const std::string& key, std::optional<float> defaultValue) {
                // An explicit default of 0 and a missing one give the same result.
                return PlayerPrefs::GetFloat(key, defaultValue.value_or(0.0f));
              },
              "key [, defaultValue] -> number  the number stored under key, or defaultValue (0) when none or a value "
              "of another type is")
      .Static("SetFloat", &PlayerPrefs::SetFloat,
          "key, value  stores a number under key, replacing any value (on disk at Save or quit)")
      .Static("HasKey", &PlayerPrefs::HasKey, "key -> boolean  whether a value of any type is stored under key")
      .Static("DeleteKey", &PlayerPrefs::DeleteKey, "key  forgets the value under key; nothing when there is none")
      .Static("DeleteAll", &PlayerPrefs::DeleteAll, "forgets every stored value")
      .Static("Save", &PlayerPrefs::Save,
          "-> boolean  writes the values to prefs.json of the data directory now, atomically; false, with an error "
          "line, when it cannot be written (the values stay in memory)");
  using scenix::Resources;
  // LoadText gives nil when there is no text to return, so scripts should test the result before
  // using it.
  env.Class<Resources>("Resources")
      .Static("LoadText", &Resources::LoadText, "path -> string|nil  the text of a built-in resource")
      .Static("UnloadUnusedAssets", &Resources::UnloadUnusedAssets,
              "-> integer  frees the bundle objects nothing else uses; how many");
}

}  // namespace GF
