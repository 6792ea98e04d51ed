/*
 * Holds one process-wide record of the run's identity, paths and playing flag, and converts
 * platform identities to and from text. Configure replaces the settings, and the accessors read
 * them back from the same record. ForGame only builds a settings value; nothing changes until the
 * caller passes it to Configure. Before that the defaults apply: a Linux player with empty paths,
 * already playing.
 */
#include "scenix/application.h"

#include <utility>

namespace scenix {
namespace {

struct ApplicationState {
  ApplicationSettings settings;
  // Kept outside settings, so Configure leaves the playing flag as it was.
  bool playing = true;
};

ApplicationState& AppState() {
  // Built on the first call, so it can be used during static initialization without depending on
  // the order of source files.
  static ApplicationState state;
  return state;
}

}  // namespace

// Assigns into the existing object, so string references obtained earlier from the accessors stay
// valid and show the new values.
void Application::Configure(ApplicationSettings settings) { AppState().settings = std::move(settings); }
const ApplicationSettings& Application::Settings() { return AppState().settings; }

RuntimePlatform Application::platform() { return AppState().settings.platform; }
// Derived from the platform rather than stored, so the two cannot disagree.
bool Application::isEditor() { return IsEditorPlatform(platform()); }
bool Application::isPlaying() { return AppState().playing; }
void Application::SetPlaying(bool playing) { AppState().playing = playing; }
const std::string& Application::gameDir() { return AppState().settings.gameDir; }
const std::string& Application::dataPath() { return AppState().settings.dataPath; }
const std::string& Application::streamingAssetsPath() { return AppState().settings.streamingAssetsPath; }
const std::string& Application::persistentDataPath() { return AppState().settings.persistentDataPath; }
const std::string& Application::buildTarget() { return AppState().settings.buildTarget; }

ApplicationSettings Application::ForGame(const std::string& gameDir, RuntimePlatform platform,
                                         const std::string& persistentDataPath) {
  // batchMode is not set below and keeps its default of true; a caller that wants otherwise
  // changes it on the result.
  ApplicationSettings s;
  s.platform = platform;
  s.gameDir = gameDir;
  // Plain concatenation: "games/demo" gives "games/demo/Assets", so gameDir should come without a
  // trailing slash.
  s.dataPath = gameDir + "/Assets";
  s.streamingAssetsPath = gameDir + "/Assets/StreamingAssets";
  s.persistentDataPath = persistentDataPath;
  switch (platform) {
    case RuntimePlatform::OSXEditor: case RuntimePlatform::OSXPlayer: s.buildTarget = "StandaloneOSX"; break;
    case RuntimePlatform::IPhonePlayer: s.buildTarget = "iOS"; break;
    case RuntimePlatform::Android: s.buildTarget = "Android"; break;
    // Windows and Linux identities, editor or player, share this target.
    default: s.buildTarget = "StandaloneWindows64"; break;
  }
  return s;
}

// Names must match exactly, in lower case. "android" and "ios" have no editor form, so they fail
// when editor is true. On failure out is left untouched.
bool ParsePlatform(const std::string& name, bool editor, RuntimePlatform& out) {
  if (name == "linux") out = editor ? RuntimePlatform::LinuxEditor : RuntimePlatform::LinuxPlayer;
  else if (name == "windows") out = editor ? RuntimePlatform::WindowsEditor : RuntimePlatform::WindowsPlayer;
  else if (name == "macos") out = editor ? RuntimePlatform::OSXEditor : RuntimePlatform::OSXPlayer;
  else if (name == "android" && !editor) out = RuntimePlatform::Android;
  else if (name == "ios" && !editor) out = RuntimePlatform::IPhonePlayer;
  else return false;
  return true;
}

// Gives the enumerator's spelling, which ParsePlatform does not accept back: "linux" parses to a
// value printed as "LinuxPlayer" or "LinuxEditor". A value outside the enumeration gives
// "Unknown".
const char* PlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::OSXEditor: return "OSXEditor";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor: return "LinuxEditor";
  }
  return "Unknown";
}

bool IsEditorPlatform(RuntimePlatform platform) {
  return platform == RuntimePlatform::OSXEditor || platform == RuntimePlatform::WindowsEditor ||
         platform == RuntimePlatform::LinuxEditor;
}

}  // namespace scenix
