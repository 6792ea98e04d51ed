/*
 * Holds the preferences in one process-wide JSON object, filled from the file on first use and
 * serving reads from memory after that. Getters and setters reach it through Loaded, so a change
 * is made on top of what the file held. Nothing goes back to disk until Save, which writes the
 * whole object, not single entries. Save and ResetForTests take the state without loading it.
 */
#include "scenix/player_prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "scenix/application.h"
#include "scenix/log.h"

namespace scenix {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct PrefsState {
  Json values = Json::object();
  bool loaded = false;
  bool dirty = false;
};

PrefsState& PrefsStateOf() {
  static PrefsState state;
  return state;
}

std::string PrefsPath() {
  const std::string& dir = Application::persistentDataPath();
  return dir.empty() ? std::string() : dir + "/prefs.json";
}

// Keeps only the entries whose values are strings or numbers; anything else is not a preference.
Json ParsePrefs(const std::string& text, const std::string& path) {
  Json parsed = Json::parse(text);
  if (!parsed.is_object()) throw std::runtime_error("the top level is not an object");
  Json values = Json::object();
  for (auto& [key, value] : parsed.items()) {
    if (value.is_string() || value.is_number()) {
      values[key] = std::move(value);
    } else {
      Log::Warning("PlayerPrefs: the entry \"{0}\" in {1} is not a string or a number and is ignored", key, path);
    }
  }
  return values;
}

PrefsState& Loaded() {
  PrefsState& state = PrefsStateOf();
  if (state.loaded) return state;
  // Set before anything can fail, so a missing or broken file is tried once and not again on each
  // access.
  state.loaded = true;
  const std::string path = PrefsPath();
  std::error_code error;
  if (path.empty() || !fs::exists(path, error)) return state;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  try {
    if (!in) throw std::runtime_error("the file cannot be read");
    state.values = ParsePrefs(text.str(), path);
  } catch (const std::exception& e) {
    Log::Error("PlayerPrefs: cannot read {0}: {1}; starting with no preferences", path, e.what());
    state.values = Json::object();
  }
  return state;
}

// Loading first matters: otherwise the next Save would replace the file with only the keys set in
// this run.
void Store(const std::string& key, Json value) {
  PrefsState& state = Loaded();
  state.values[key] = std::move(value);
  state.dirty = true;
}

bool WriteAll(int fd, const std::string& data) {
  size_t written = 0;
  // write may take less than asked: if 4096 of 10000 bytes go out, the next round sends the
  // remaining 5904 from offset 4096. An interrupted call (EINTR) is retried; a result of 0 counts
  // as failure, so the loop cannot spin.
  while (written < data.size()) {
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// Writes `data` next to `path` and renames it over `path`, so a reader sees the old file or the new one.
bool WriteAtomically(const std::string& path, const std::string& data, std::string& why) {
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  // In the same directory, so that rename stays within one file system and can replace the old
  // file in one step.
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  // The data must be on disk before the rename, or a crash could leave the new name on an
  // incomplete file. The reason for a failure is taken from errno at once, since close and unlink
  // may change it.
  const bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
  if (!ok) why = std::strerror(errno);
  if (::close(fd) != 0 && ok) {
    why = std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    if (ok) why = std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const Json& values = Loaded().values;
  const auto it = values.find(key);
  return it != values.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store(key, value); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  const Json& values = Loaded().values;
  const auto it = values.find(key);
  // A number stored by SetFloat, even 2.0, is a JSON float and answers the default.
  if (it == values.end() || !it->is_number_integer()) return defaultValue;
  // Read as 64 bits, because the file may hold 3000000000, which then answers the default instead
  // of wrapping.
  const auto value = it->get<std::int64_t>();
  const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(value) : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Store(key, value); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  const Json& values = Loaded().values;
  const auto it = values.find(key);
  return it != values.end() && it->is_number_float() ? it->get<float>() : defaultValue;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  // nlohmann::json would write such a value as null, which ParsePrefs drops on the next load.
  if (!std::isfinite(value)) {
    Log::Warning("PlayerPrefs.SetFloat: the value for \"{0}\" is not a finite number and is not stored", key);
    return;
  }
  Store(key, static_cast<double>(value));
}

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
  PrefsState& state = Loaded();
  if (state.values.erase(key) > 0) state.dirty = true;
}

// Goes through Loaded even though the values are thrown away: with the loaded flag unset, Save
// would return early and the next read would bring the old entries back from the file.
void PlayerPrefs::DeleteAll() {
  PrefsState& state = Loaded();
  state.values = Json::object();
  state.dirty = true;
}

// True also when there was nothing to write or nowhere to write it.
bool PlayerPrefs::Save() {
  PrefsState& state = PrefsStateOf();
  if (!state.loaded) return true;  // nothing was read or changed
  const std::string path = PrefsPath();
  if (path.empty()) return true;  // no persistent data path: memory only
  // Bytes that are not UTF-8 cannot go into JSON; they are stored as U+FFFD rather than failing the save.
  const std::string text = state.values.dump(2, ' ', false, Json::error_handler_t::replace);
  std::string why;
  if (!WriteAtomically(path, text, why)) {
    Log::Error("PlayerPrefs: cannot write {0}: {1}", path, why);
    return false;
  }
  state.dirty = false;
  return true;
}

void PlayerPrefs::ResetForTests() { PrefsStateOf() = PrefsState{}; }

}  // namespace scenix
