// What a routine's step yields (the field Current of a step-sequence table).
//
// WaitForSeconds(s)      s seconds of game time
// WaitForEndOfFrame()    the end of this frame
// WaitForFixedUpdate()   the next physics step
// Coroutine              a handle from GF.CoUtil.StartCoroutine; handle:IsDone()

#include "gflua/gflua.h"
#include "scenix/coroutine.h"
#include "script_host/engine_lua.h"

namespace GF {

void BindEngineWaits(gflua::Env& env) {
  using scenix::YieldInstruction;
  env.Class<YieldInstruction>("YieldInstruction");
  env.Class<scenix::WaitForSeconds>("WaitForSeconds").Base<YieldInstruction>().Constructor<float>();
  env.Class<scenix::WaitForEndOfFrame>("WaitForEndOfFrame").Base<YieldInstruction>().Constructor<>();
  env.Class<scenix::WaitForFixedUpdate>("WaitForFixedUpdate").Base<YieldInstruction>().Constructor<>();
  env.Class<scenix::Coroutine>("Coroutine").Base<YieldInstruction>().Method("IsDone", &scenix::Coroutine::IsDone);
}

}  // namespace GF
