/*
 * Works out the root paths of the writable and in-package copies for the running platform and
 * keeps them in one process-wide record. Creating the instance runs InitResourcePath, which fills
 * that record; the static getters and setters then read and replace its fields, so until it has
 * run the stored paths are empty strings. The platform name, file protocol and writable folder are
 * worked out on each call instead.
 */
#include "files/res_path_mgr.h"

#include <utility>

#include "files/res_path_mgr_fs.h"
#include "scenix/application.h"
#include "scenix/log.h"

using scenix::Application;
using scenix::RuntimePlatform;

std::unique_ptr<ResPathMgr> ResPathMgr::_Instance;

namespace {

struct PathState {
  std::string productPathWithProtocol;
  std::string productPath;
  std::string bundlePathRelative;
  std::string applicationPath;
  std::string documentPathProtocol;
  // Empty means not read yet; EditorBuildTarget fills it.
  std::string cachedBuildTarget;
};

// Built on the first call, so it depends on no order of static initialisation. References handed
// out by the getters see later changes.
PathState& PathStateOf() {
  static PathState state;
  return state;
}

// Percent-encodes what may not stand in a URI; reserved and unreserved characters ("/", ":", ...) stay.
std::string EscapeUriString(std::string_view text) {
  // "%" is not in the set, so text that is already escaped is escaped again: "%20" becomes
  // "%2520".
  static constexpr std::string_view kKept = "-._~:/?#[]@!$&'()*+,;=";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (char c : text) {
    // Unsigned, because a negative char would give a negative index into kHex. Byte 0xC3 gives 12
    // and 3, so "%C3".
    auto byte = static_cast<unsigned char>(c);
    bool alnum = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
    if (alnum || kKept.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0x0F];
    }
  }
  return escaped;
}

std::string PlatformNameOfBuildTarget(const std::string& target) {
  if (target == "StandaloneOSX") return ResPathMgr::PlatName_Mac;
  if (target == "Android") return ResPathMgr::PlatName_Android;
  if (target == "iOS") return ResPathMgr::PlatName_Ios;
  return ResPathMgr::PlatName_Windows;
}

// While playing, the target read once stands; outside play mode it may have been switched, so read again.
const std::string& EditorBuildTarget() {
  std::string& cached = PathStateOf().cachedBuildTarget;
  if (!(Application::isPlaying() && !cached.empty())) cached = Application::buildTarget();
  return cached;
}

}  // namespace

ResPathMgr::ResPathMgr() {
  InitResourcePath();
  if (!scenix::Log::Enabled()) return;
  const char* separator = "========================================================";
  scenix::Log::Info("{0}", separator);
  scenix::Log::Info("ResourceMgr ApplicationPath: {0}", ApplicationPath());
  scenix::Log::Info("ResourceMgr ProductPath: {0}", ProductPath());
  scenix::Log::Info("ResourceMgr ProductPathWithProtocol: {0}", ProductPathWithProtocol());
  scenix::Log::Info("ResourceMgr DocumentPathProtocol: {0}", DocumentPathProtocol());
  scenix::Log::Info("ResourceMgr DocumentPath: {0}", DocumentPath());
  scenix::Log::Info("ResourceMgr BundlePathRelative: {0}", BundlePathRelative());
  scenix::Log::Info("{0}", separator);
}

ResPathMgr& ResPathMgr::Instance() {
  // The constructor is private, so make_unique could not reach it. _Instance stays null until
  // construction ends, so calling Instance() from the constructor would recurse without end.
  if (!_Instance) _Instance.reset(new ResPathMgr());
  return *_Instance;
}

void ResPathMgr::ResetForTests() {
  _Instance.reset();
  // Also clears the cached build target, which would otherwise be kept while playing.
  PathStateOf() = PathState{};
}

// Running it again overwrites values put in by the setters.
void ResPathMgr::InitResourcePath() {
  PathState& state = PathStateOf();
  state.bundlePathRelative = BundleDirName() + "/" + GetPlatformName() + "/";
  // DocumentPath ends in "/" already, so this root does too.
  state.documentPathProtocol = GetFileProtocol() + DocumentPath();

  const std::string protocol = GetFileProtocol();
  const std::string& dataPath = Application::dataPath();
  const std::string& streamingPath = Application::streamingAssetsPath();
  switch (Application::platform()) {
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::LinuxPlayer:
    case RuntimePlatform::LinuxEditor: {
      std::string streaming = res_path_fs::ReplaceBackslashes(streamingPath);
      state.applicationPath = protocol + dataPath;
      state.productPathWithProtocol = protocol + streaming + "/";
      state.productPath = streaming + "/";
      break;
    }
    case RuntimePlatform::IPhonePlayer:
      state.applicationPath = EscapeUriString(protocol + streamingPath);
      state.productPathWithProtocol = state.applicationPath + "/";
      state.productPath = streamingPath + "/";
      break;
    case RuntimePlatform::Android:
      // The package file is a ZIP archive; its assets folder is reached through the jar URL form.
      state.applicationPath = "jar:" + protocol + dataPath + "!/assets";
      state.productPathWithProtocol = state.applicationPath + "/";
      state.productPath = dataPath + "!/assets/";
      break;
  }
}

const std::string& ResPathMgr::ProductPathWithProtocol() { return PathStateOf().productPathWithProtocol; }
// A setter touches one field: a new value here leaves ProductPath as it was.
void ResPathMgr::SetProductPathWithProtocol(std::string value) { PathStateOf().productPathWithProtocol = std::move(value); }
const std::string& ResPathMgr::ProductPath() { return PathStateOf().productPath; }
void ResPathMgr::SetProductPath(std::string value) { PathStateOf().productPath = std::move(value); }
const std::string& ResPathMgr::BundlePathRelative() { return PathStateOf().bundlePathRelative; }
void ResPathMgr::SetBundlePathRelative(std::string value) { PathStateOf().bundlePathRelative = std::move(value); }
const std::string& ResPathMgr::ApplicationPath() { return PathStateOf().applicationPath; }
void ResPathMgr::SetApplicationPath(std::string value) { PathStateOf().applicationPath = std::move(value); }
const std::string& ResPathMgr::DocumentPathProtocol() { return PathStateOf().documentPathProtocol; }

std::string ResPathMgr::DocumentPath() { return Application::persistentDataPath() + "/"; }
std::string ResPathMgr::GetAppDataPath() { return Application::persistentDataPath(); }
std::string ResPathMgr::BundleBuildOutPath() { return Application::dataPath() + "../../GameOuts/Bundles"; }

std::string ResPathMgr::GetPlatformName() {
  // The editor goes by the build target, not the machine it runs on: a macOS editor targeting
  // Android uses "Bundles/Android/".
  if (Application::isEditor()) return PlatformNameOfBuildTarget(EditorBuildTarget());
  switch (Application::platform()) {
    case RuntimePlatform::OSXPlayer: return PlatName_Mac;
    case RuntimePlatform::IPhonePlayer: return PlatName_Ios;
    case RuntimePlatform::Android: return PlatName_Android;
    default: return PlatName_Windows;
  }
}

std::string ResPathMgr::GetFileProtocol() {
  RuntimePlatform platform = Application::platform();
  bool windows = platform == RuntimePlatform::WindowsPlayer || platform == RuntimePlatform::WindowsEditor;
  return windows ? "file:///" : "file://";
}
