// GF.Main: the main object, reached through GF.Main.Inst.
//
// GF.Main.Inst:ReEnterLua()                      dispose this environment over two frames, launch anew
// GF.Main.Inst:FinishHotUpdate()                 run the scripts' GlobalFinishHotUpdate
// GF.Main.Inst:SetLoadingPercent(p, done, total) run the scripts' GlobalLoadingPercent
// GF.Main.Inst.IsUsedBundle, .IsGameUpdate       the editor values of the global switches (read/write)

#include "gflua/gflua.h"
#include "shell/main.h"
#include "shell/shell_lua.h"

namespace GF {

void BindMain(gflua::Env& env) {
  env.Class<Main>("GF.Main")
      .Base<scenix::MonoBehaviour>()
      .StaticProperty("Inst", [] { return Main::Inst(); })
      .Method("ReEnterLua", &Main::ReEnterLua)
      .Method("FinishHotUpdate", &Main::FinishHotUpdate)
      .Method("SetLoadingPercent", &Main::SetLoadingPercent)
      .Field("IsUsedBundle", &Main::IsUsedBundle)
      .Field("IsGameUpdate", &Main::IsGameUpdate);
}

}  // namespace GF
