#include "script_host/lua_startup.h"

#include <exception>
#include <memory>

#include "paneui/popups.h"
#include "paneui/timers.h"
#include "scenix/log.h"
#include "script_host/lua_module.h"
#include "script_host/script_errors.h"

namespace GF {

void ConnectLuaHost(StartupSeams& seams, std::function<void()> onLaunchFailure) {
  ScriptErrors::Install();
  seams.ensureLuaModule = [](scenix::GameObject& mainObject) {
    if (!mainObject.GetComponent<LuaModule>()) mainObject.AddComponent<LuaModule>();
  };
  seams.launchLua = [onLaunchFailure = std::move(onLaunchFailure)] {
    try {
      LuaModule::Inst()->LaunchLua();
    } catch (const std::exception& e) {
      scenix::Log::Error("LuaModule LaunchLua failed: {0}", e.what());
      ScriptErrors::CountLogged();
      if (onLaunchFailure) onLaunchFailure();
    }
  };
  seams.disposeLua = []() -> std::shared_ptr<scenix::IEnumerator> {
    // The toolkit's timers and popup menus hold functions of the environment that goes: left running,
    // they would keep it open and call the old scripts after a reload.
    paneui::Timers::inst().Clear();
    paneui::Popups::inst().HideAll();
    return std::make_shared<scenix::Routine>(LuaModule::Inst()->DisposeLua());
  };
  seams.finishHotUpdate = [] { LuaModule::Inst()->FinishHotUpdate(); };
  seams.setLoadingPercent = [](float percent, long finishedSize, long totalSize) {
    LuaModule::Inst()->SetLoadingPercent(percent, finishedSize, totalSize);
  };
}

}  // namespace GF
