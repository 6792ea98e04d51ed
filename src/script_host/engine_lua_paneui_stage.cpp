// The toolkit's clock for the scripts: timers that the stage advances once a frame.
//
//   local timers = paneui.Timers.inst
//   local blink = timers:Add(0.5, 0, function() icon.visible = not icon.visible end)   -- until removed
//   timers:Add(3, 1, function() timers:Remove(blink) end)                            -- once, in 3 s
//   timers:CallLater(function() list:ScrollToView(0) end)                            -- at the next update

#include <functional>
#include <memory>

#include "gflua/gflua.h"
#include "paneui/stage.h"
#include "paneui/timers.h"
#include "script_host/engine_lua.h"

namespace GF {
namespace {

void BindTimers(gflua::Env& env) {
  using paneui::Timers;
  env.Class<Timers>("paneui.Timers")
      .StaticProperty("inst", [] { return paneui::Stage::inst().timers(); }, "the stage's timers")
      .Method("Add", &Timers::Add,
              "interval, repeat, [callback()] -> integer  calls back every interval seconds of the toolkit's "
              "clock, repeat times (0: until removed); the id, 0 for a nil callback")
      .Method("CallLater", &Timers::CallLater, "[callback()] -> integer  calls back once, at the toolkit's next update")
      .Method("AddUpdate", &Timers::AddUpdate, "[callback()] -> integer  calls back every frame until removed")
      .Method("Remove", &Timers::Remove, "id  stops a timer")
      .Method("Exists", &Timers::Exists, "id -> boolean  whether a timer is still to call back")
      .Method("RemainingCalls", &Timers::RemainingCalls, "id -> integer  calls still to come, 0 for no end")
      .Property("count", [](const Timers& t) { return static_cast<int>(t.count()); }, "the timers running");
}

}  // namespace

void BindEngineUIStage(gflua::Env& env) { BindTimers(env); }

}  // namespace GF
