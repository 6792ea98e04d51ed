// GF.Main: the main object, reached through GF.Main.Inst.

#include "gflua/gflua.h"
#include "shell/main.h"
#include "shell/shell_lua.h"

namespace GF {

// Reading Inst calls Main::Inst, which creates the main object when no live one is found. The two
// fields belong to the component: Awake copies them to the GlobalConfig switches in the editor,
// and changing them later leaves those switches as they are.
void BindMain(gflua::Env& env) {
  env.Class<Main>("GF.Main")
      .Base<scenix::MonoBehaviour>()
      .StaticProperty("Inst", [] { return Main::Inst(); }, "the main object")
      .Method("ReEnterLua", &Main::ReEnterLua, "restarts the scripts on the current files over two frames")
      .Method("FinishHotUpdate", &Main::FinishHotUpdate, "tells the scripts the update finished")
      .Method("SetLoadingPercent", &Main::SetLoadingPercent,
          "percent, finishedSize, totalSize  passes the update's progress to the scripts")
      .Field("IsUsedBundle", &Main::IsUsedBundle, "assets come from bundles")
      .Field("IsGameUpdate", &Main::IsGameUpdate, "the writable hot-update copy is consulted");
}

}  // namespace GF
