#pragma once
// Stored preferences: typed values by key, kept as JSON in Application::persistentDataPath() + "/prefs.json".
// Loaded on first use; written atomically (a temporary file renamed over the old one) by Save and at quit.
// A value is read back only as the type it was stored as; anything else answers the default.
// A file that cannot be read is logged, the preferences start empty, and the file stays as it is until
// the next Save. Without a persistent data path the preferences live in memory only.

#include <string>

namespace scenix {

class PlayerPrefs {
 public:
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  // A value that is not finite cannot be stored as JSON: it is refused with a warning.
  static void SetFloat(const std::string& key, float value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // False (with an error logged) when the file could not be written; the values stay in memory.
  static bool Save();

  // Forgets the values in memory without writing them; the next use loads the file again.
  static void ResetForTests();
};

}  // namespace scenix
