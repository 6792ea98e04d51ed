#include "app/wiring.h"

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

#include "android/package_writer.h"
#include "app/project_assets.h"
#include "app/run_command.h"
#include "assets/assets_components.h"
#include "assets/assets_wiring.h"
#include "battlefield/battlefield_components.h"
#include "diagnostics/diagnostics_components.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "gesture/gesture_component.h"
#include "gpuskin/gpu_skinning_json.h"
#include "gpuskin/gpu_skinning_player.h"
#include "hot_update/update_staging.h"
#include "input/input_components.h"
#include "net/net_components.h"
#include "paneui/stage.h"
#include "physics/physics_service.h"
#include "scenix/engine_components.h"
#include "scenix/input.h"
#include "scenix/overlay.h"
#include "script_host/lua_startup.h"
#include "script_host/script_host_components.h"
#include "script_host/ui_startup.h"
#include "services/services_components.h"
#include "shell/engine_init.h"
#include "shell/global_config.h"
#include "shell/shell_components.h"
#include "shell/startup_seams.h"
#include "ui/pane_utils.h"
#include "vendor/facebook_sdk.h"
#include "vendor/thinking_analytics.h"

namespace gfapp {

void RegisterComponentTypes() {
  scenix::RegisterEngineComponents();
  scenix::RegisterPhysicsComponents();
  gesture::RegisterGestureComponents();
  gpuskin::RegisterGpuSkinningComponents();
  vendor::RegisterVendorComponents();
  GF::RegisterShellComponents();
  GF::RegisterScriptHostComponents();
  GF::Resource::RegisterAssetsComponents();
  GF::Input::RegisterInputComponents();
  GF::RegisterBattlefieldComponents();
  GF::RegisterDiagnosticsComponents();
  GF::RegisterServicesComponents();
  GF::RegisterNetComponents();
}

void WireStartup() {
  // Whether bundle files carry the name prefix is the settings asset's call.
  GF::Utils::FileUtils::SetBundleEncryptProvider([] { return EngineInit::Inst()->BundleEncrypt(); });
  GF::StartupSeams& seams = GF::Seams();
  seams.createResPathMgr = [] {
    ResPathMgr::Instance();
    // An update cut short by a crash is completed before any file of the writable copy is read.
    if (GlobalConfig::IsGameUpdate) HotUpdate::UpdateStaging::CompleteInterrupted();
  };
  GF::Resource::ConnectAssets(seams);
  // A bootstrap that fails to run ends the run with exit code 1.
  GF::ConnectLuaHost(seams, [] { ReportFatal(); });
  GF::ConnectUI(seams);
  // The editor is the development environment: UI packages come from the project's folders.
  if (scenix::Application::isEditor()) PaneUtils::LoadAssetAtPath = LoadProjectAsset;
  GF::RequireConnected(seams);
  // Input: the recognizer asks the UI toolkit about touches; the overlay's clicks come from the pointer.
  GF::Input::ConnectUiTouchTarget();
  paneui::Stage::AttachToEngine();
  scenix::Overlay::SetPointerSource([] {
    scenix::Vector3 p = scenix::Input::mousePosition();
    return scenix::OverlayPointer{true, {p.x, p.y}, scenix::Input::GetMouseButtonDown(0),
                                  scenix::Input::GetMouseButtonUp(0)};
  });
  gpuskin::InstallSkinningAssetReader();
}

void ConfigureServices(const RunOptions& options) {
  static const std::map<std::string, vendor::LoginOutcome> kOutcomes{{"success", vendor::LoginOutcome::Success},
                                                                      {"cancel", vendor::LoginOutcome::Cancel},
                                                                      {"error", vendor::LoginOutcome::Error},
                                                                      {"never", vendor::LoginOutcome::NeverAnswers}};
  auto outcome = kOutcomes.find(options.facebookLogin);
  if (outcome == kOutcomes.end()) throw std::invalid_argument("unknown --fb-login answer '" + options.facebookLogin + "'");
  vendor::FacebookBehaviour behaviour = vendor::FB::Behaviour();
  behaviour.login = outcome->second;
  vendor::FB::Configure(behaviour);
}

void ConfigurePackage(const RunOptions& options, scenix::ApplicationSettings& settings) {
  if (settings.platform != scenix::RuntimePlatform::Android) return;
  std::string package = options.apkPath;
  if (package.empty()) {
    // One package per game folder, rebuilt for each run so it always mirrors the folder.
    auto name = "gfhost-" + std::to_string(std::hash<std::string>{}(options.gameDir)) + ".apk";
    package = (std::filesystem::temp_directory_path() / name).string();
    if (!android::PackAssetsFolder(settings.streamingAssetsPath, package))
      throw std::runtime_error("cannot pack " + settings.streamingAssetsPath + " into " + package);
  }
  settings.dataPath = std::filesystem::absolute(package).string();
  settings.streamingAssetsPath = "jar:file://" + settings.dataPath + "!/assets";
}

}  // namespace gfapp
