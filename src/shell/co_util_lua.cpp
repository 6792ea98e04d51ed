// GF.CoUtil: routines for the scripts. A routine is a Lua function or coroutine whose yields are its
// waits, or a Lua table with MoveNext(self) -> boolean, a field Current and Reset(self); the value
// yielded (or Current) says what the next step waits for:
//   nil or any other value              the next frame
//   WaitForSeconds(s)                   s seconds of game time
//   WaitForEndOfFrame(), WaitForFixedUpdate()
//   a handle from StartCoroutine        the end of that routine
//   a host wait object (GF.IYieldObject)  until its IsDone() answers true
//
//   local steps = { n = 0 }
//   function steps:MoveNext() self.n = self.n + 1; self.Current = WaitForSeconds(1); return self.n <= 3 end
//   function steps:Reset() self.n = 0 end
//   local handle = GF.CoUtil.StartCoroutine(steps)
//   GF.CoUtil.StartCoroutine(function() for i = 1, 3 do coroutine.yield(WaitForSeconds(1)) end end)

#include <functional>
#include <memory>

#include "gflua/gflua.h"
#include "scenix/coroutine.h"
#include "script_host/faces/component_face.h"
#include "shell/co_util.h"
#include "shell/shell_lua.h"

namespace GF {
namespace {

// A wait the engine understands, from a step's Current; everything else waits for the next frame.
scenix::YieldValue ToYieldValue(const gflua::Value& current) {
  const gflua::Ref* ref = current.AsRef();
  if (ref == nullptr || ref->Type() != LUA_TUSERDATA) return nullptr;
  try {
    return ref->As<std::shared_ptr<scenix::YieldInstruction>>();
  } catch (const gflua::ArgumentError&) {
    return nullptr;  // a host object that is not a wait
  }
}

// A Lua table driven as the engine's enumerator.
class LuaStepSequence final : public scenix::IEnumerator {
 public:
  explicit LuaStepSequence(gflua::Ref table) : sequence_(std::move(table)) {}

  // A routine of an environment that has been closed (a re-entry after a hot update) ends with it.
  bool MoveNext() override { return !sequence_.IsDisposed() && sequence_.MoveNext(); }
  scenix::YieldValue Current() override {
    return sequence_.IsDisposed() ? nullptr : ToYieldValue(sequence_.Current());
  }
  void Reset() override { sequence_.Reset(); }

 private:
  gflua::TableSequence sequence_;
};

CoroutineHandle StartLuaCoroutine(gflua::Ref routine, std::shared_ptr<scenix::Object> owner,
                                  std::function<void()> errCb) {
  // A function or a coroutine runs as a routine whose yields are its steps' waits.
  if (routine.IsFunction() || routine.Type() == LUA_TTHREAD) routine = gflua::StepSequenceOf(routine);
  if (!routine.IsTable()) {
    throw gflua::ArgumentError("StartCoroutine: a step sequence table, a function or a coroutine expected");
  }
  return CoUtil::StartCoroutine(std::make_shared<LuaStepSequence>(std::move(routine)), std::move(owner),
                                std::move(errCb));
}

void DelayLuaCall(float delay, std::function<void()> action) {
  if (!action) throw gflua::ArgumentError("DelayCall: a function expected");
  CoUtil::DelayCall(delay, std::move(action));
}

}  // namespace

void BindCoUtil(gflua::Env& env) {
  env.Class<IYieldObject>("GF.IYieldObject").Base<scenix::YieldInstruction>().Method("IsDone", &IYieldObject::IsDone,
      "-> boolean  whether the wait is over: a routine that yields it waits until this answers true");
  ComponentFace<CoUtil>(env)
      .StaticProperty("instance",
                      [] {
                        CoUtil::CheckObj();
                        return CoUtil::instance;
                      }, "the frame-routine manager, created with its persistent \"CoUtil\" scene node on first use")
      .Field("coCount", &CoUtil::coCount, "the routines running, counted once per frame in the editor only (0 elsewhere)")
      .Static("StartCoroutine", &StartLuaCoroutine,
          "routine [, owner [, onError]] -> Coroutine  starts a routine (a Lua function, a coroutine or a table "
          "with MoveNext, Current and Reset) and runs its first step now; it ends when owner (default: the "
          "manager's node) is destroyed; nil when it ended in its first step; onError is kept and never called")
      .Static("StopCoroutine", &CoUtil::StopCoroutine, "[routine]  stops a routine at its next step; nothing for nil or an unknown handle")
      .Static("StopAllCoroutines", &CoUtil::StopAllCoroutines, "stops every routine at its next step, delayed calls included")
      .Static("SuspendCoroutine", &CoUtil::SuspendCoroutine, "[handle]  holds a routine before its next step until ResumeCoroutine; nothing for an unknown handle")
      .Static("ResumeCoroutine", &CoUtil::ResumeCoroutine, "[handle]  lets a suspended routine go on; nothing for an unknown handle")
      .Static("HasCoroutine", &CoUtil::HasCoroutine, "[handle] -> boolean  whether the routine is still recorded (running or suspended); false for nil")
      .Static("DelayCall", &DelayLuaCall, "seconds [, action]  calls action once after that many seconds of scaled game time; raises an error "
          "without an action");
}

}  // namespace GF
