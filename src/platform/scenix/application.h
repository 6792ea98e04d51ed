#pragma once
// The platform identity the host emulates and the application's paths.

#include <string>

namespace scenix {

// The engine's platform enumeration (values are the engine's own).
enum class RuntimePlatform {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
};

struct ApplicationSettings {
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string gameDir;              // the game project folder (holds Assets/, Resources/, ProjectSettings/)
  std::string dataPath;             // the engine's application data path; on Android the package file
  std::string streamingAssetsPath;  // the in-package assets directory as the engine reports it
  std::string persistentDataPath;   // the writable copy's root, without a trailing "/"
  std::string buildTarget;          // the editor's active build target ("" = none)
  bool batchMode = true;            // an unattended run: no window, nobody editing its scripts
};

class Application {
 public:
  // Installs the identity and paths of this run; tests call it to emulate another platform.
  static void Configure(ApplicationSettings settings);
  static const ApplicationSettings& Settings();

  static RuntimePlatform platform();
  static bool isEditor();
  static bool isPlaying();
  static void SetPlaying(bool playing);
  static const std::string& gameDir();
  static const std::string& dataPath();
  static const std::string& streamingAssetsPath();
  static const std::string& persistentDataPath();
  static const std::string& buildTarget();
  static bool isBatchMode() { return Settings().batchMode; }

  // Builds the settings of a game folder for an identity, the way the run command lays them out.
  static ApplicationSettings ForGame(const std::string& gameDir, RuntimePlatform platform,
                                     const std::string& persistentDataPath);
};

// Parses "linux", "android", ... with the editor flag into the enumeration; false for an unknown name.
bool ParsePlatform(const std::string& name, bool editor, RuntimePlatform& out);
const char* PlatformName(RuntimePlatform platform);
bool IsEditorPlatform(RuntimePlatform platform);

}  // namespace scenix
