#pragma once
// The Lua faces of the engine (scenix knows nothing of Lua): vectors, scene objects and transforms,
// the clocks, the log and the application, and the waits a routine yields.

namespace gflua {
class Env;
}

namespace GF {

void BindVector3(gflua::Env& env);
// Object, Component, Behaviour, MonoBehaviour, GameObject, Transform.
void BindEngineObjects(gflua::Env& env);
void BindEngineTime(gflua::Env& env);
// Debug (the engine's log), Application and RuntimePlatform.
void BindEngineApplication(gflua::Env& env);
// YieldInstruction, WaitForSeconds, WaitForEndOfFrame, WaitForFixedUpdate, Coroutine.
void BindEngineWaits(gflua::Env& env);

}  // namespace GF
