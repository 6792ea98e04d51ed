// ScenixUtils' stores: player data in the engine's preferences, custom data as files of one folder.

#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/errors.h"
#include "scenix/application.h"
#include "scenix/player_prefs.h"
#include "util/scenix_utils.h"

namespace GF::Utils {
namespace {

namespace fs = std::filesystem;

// The file of a key, which must be one plain file name inside the store.
fs::path KeyFile(const std::string& key) {
  // The explicit length 3 keeps the NUL in the refused set; without it the view would end before
  // it. So "a/b" throws and "a.b" passes.
  const bool plain = !key.empty() && key != "." && key != ".." &&
                     key.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
  if (!plain) throw ArgumentError("ScenixUtils: the custom-data key \"" + key + "\" is not a plain file name");
  return fs::path(ScenixUtils::CustomDataPath()) / key;
}

void EnsureStore() {
  std::error_code error;
  fs::create_directories(ScenixUtils::CustomDataPath(), error);
  if (error) throw Error("ScenixUtils: cannot create " + ScenixUtils::CustomDataPath() + ": " + error.message());
}

void WriteFile(const fs::path& file, std::string_view bytes, std::ios::openmode mode) {
  // A failed open makes the write do nothing, so the one test after it reports both failures.
  std::ofstream out(file, std::ios::binary | mode);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw Error("ScenixUtils: cannot write " + file.string());
}

}  // namespace

std::string& ScenixUtils::CustomDataPath() {
  // Worked out at the first call only; assigning through the returned reference moves the store
  // for all later calls.
  static std::string path = (fs::path(scenix::Application::persistentDataPath()) / "CustomData").string();
  return path;
}

void ScenixUtils::CleanPlayerData() { scenix::PlayerPrefs::DeleteAll(); }

std::string ScenixUtils::GetPlayerData(const std::string& key, const std::string& defaultValue) {
  return scenix::PlayerPrefs::GetString(key, defaultValue);
}

void ScenixUtils::SetPlayerData(const std::string& key, const std::string& value) {
  scenix::PlayerPrefs::SetString(key, value);
}

std::string ScenixUtils::GetCustomData(const std::string& key, const std::optional<std::string>& defaultValue) {
  const fs::path file = KeyFile(key);
  std::error_code error;
  // A failed query counts as no file, so the default is used. An existing empty file gives "", not
  // the default.
  if (fs::is_regular_file(file, error)) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("ScenixUtils: cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  if (!defaultValue) throw ArgumentError("ScenixUtils.GetCustomData: no data for \"" + key + "\" and no default");
  return *defaultValue;
}

void ScenixUtils::SetCustomData(const std::string& key, const std::optional<std::string>& value) {
  // Without a value the file stays as it was and the key goes unchecked; "" instead empties the
  // file.
  if (!value) return;
  const fs::path file = KeyFile(key);
  // The key is checked first, so a refused one creates no folder.
  EnsureStore();
  WriteFile(file, *value, std::ios::trunc);
}

void ScenixUtils::AppendAllText(const std::string& key, const std::optional<std::string>& value) {
  if (!value) return;
  const fs::path file = KeyFile(key);
  EnsureStore();
  // The separator goes before the text, even in a new file: "a" set and then "b" appended gives
  // "a\nb", but "b" appended to no file gives "\nb".
  WriteFile(file, "\n" + *value, std::ios::app);
}

}  // namespace GF::Utils
