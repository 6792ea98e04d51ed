// GF.Main: the main object, reached through GF.Main.Inst.

#include "gflua/gflua.h"
#include "shell/main.h"
#include "shell/shell_lua.h"

namespace GF {

void BindMain(gflua::Env& env) {
  env.Class<Main>("GF.Main")
      .Base<scenix::MonoBehaviour>()
      .StaticProperty("Inst", [] { return Main::Inst(); }, "the main object of the first scene (it lives until the process ends)")
      .Method("ReEnterLua", &Main::ReEnterLua, "restarts Lua on the current files over the next frames: the old environment is disposed, then a new "
          "one runs Bootstrap again; host objects and windows stay")
      .Method("FinishHotUpdate", &Main::FinishHotUpdate, "calls the scripts' global hook GlobalFinishHotUpdate, as a finished update does")
      .Method("SetLoadingPercent", &Main::SetLoadingPercent,
          "percent, finishedSize, totalSize  calls the scripts' global hook GlobalLoadingPercent with the "
          "three values (percent is a fraction, 0 to 1, as the update passes it)")
      .Field("IsUsedBundle", &Main::IsUsedBundle, "in the editor: assets, scripts and UI packages come from bundles (false: project files)")
      .Field("IsGameUpdate", &Main::IsGameUpdate, "in the editor: the writable hot-update copy is consulted (false: in-package files only)");
}

}  // namespace GF
