// What a routine's step yields (the field Current of a step-sequence table).

#include "gflua/gflua.h"
#include "scenix/coroutine.h"
#include "script_host/engine_lua.h"

namespace GF {

// The base is registered ahead of the classes that name it in Base. YieldInstruction and Coroutine
// get no constructor here, so these bindings let a script build just the three waits; a Coroutine
// has to be handed to it by the host.
void BindEngineWaits(gflua::Env& env) {
  using scenix::YieldInstruction;
  env.Class<YieldInstruction>("YieldInstruction");
  env.Class<scenix::WaitForSeconds>("WaitForSeconds").Base<YieldInstruction>().Constructor<float>(
      "seconds  a wait of game time for a routine");
  env.Class<scenix::WaitForEndOfFrame>("WaitForEndOfFrame").Base<YieldInstruction>().Constructor<>(
      "-> WaitForEndOfFrame  a wait for the end of the frame");
  env.Class<scenix::WaitForFixedUpdate>("WaitForFixedUpdate").Base<YieldInstruction>().Constructor<>(
      "-> WaitForFixedUpdate  a wait for the next physics step");
  env.Class<scenix::Coroutine>("Coroutine").Base<YieldInstruction>().Method("IsDone", &scenix::Coroutine::IsDone,
      "-> boolean  whether the routine finished");
}

}  // namespace GF
