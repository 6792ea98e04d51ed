// GF.Main: the main object, reached through GF.Main.Inst.

#include "gflua/gflua.h"
#include "script_host/faces/component_face.h"
#include "shell/main.h"
#include "shell/shell_lua.h"

namespace GF {

// Inst is given as a getter, so a read of GF.Main.Inst calls Main::Inst() anew instead of handing
// out an object captured at registration. The other three are member functions and need that
// object in front.
void BindMain(gflua::Env& env) {
  // SetLoadingPercent takes a fraction: half of 200 goes in as 0.5, 100, 200, not as 50.
  ComponentFace<Main>(env)
      .StaticProperty("Inst", [] { return Main::Inst(); }, "the main object of the first scene (it lives until the process ends)")
      .Method("ReEnterLua", &Main::ReEnterLua, "restarts Lua on the current files over the next frames: the old environment is disposed, then a new "
          "one runs Bootstrap again; host objects and windows stay")
      .Method("FinishHotUpdate", &Main::FinishHotUpdate, "calls the scripts' global hook GlobalFinishHotUpdate, as a finished update does")
      .Method("SetLoadingPercent", &Main::SetLoadingPercent,
          "percent, finishedSize, totalSize  calls the scripts' global hook GlobalLoadingPercent with the "
          "three values (percent is a fraction, 0 to 1, as the update passes it)");
}

}  // namespace GF
