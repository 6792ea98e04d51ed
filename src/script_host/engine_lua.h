#pragma once
// The Lua faces of the engine (scenix knows nothing of Lua; the value types are in values/): scene objects and transforms,
// the clocks, the log and the application, and the waits a routine yields.

namespace gflua {
class Env;
}

namespace GF {

// Object, Component, Behaviour, MonoBehaviour, GameObject, Transform.
void BindEngineObjects(gflua::Env& env);
// Transform's rotation, scale, directions, movement and siblings, and Space (with the objects).
void BindTransformMotion(gflua::Env& env);
// RectTransform (layout transforms).
void BindEngineLayout(gflua::Env& env);
void BindEngineTime(gflua::Env& env);
// Debug (the engine's log), Application and RuntimePlatform.
void BindEngineApplication(gflua::Env& env);
// YieldInstruction, WaitForSeconds, WaitForEndOfFrame, WaitForFixedUpdate, Coroutine.
void BindEngineWaits(gflua::Env& env);
// go:AddComponent(T), go:GetComponent(T) and the other lookups by component type.
void BindComponentLookup(gflua::Env& env);
// Shader, Material, Sprite and the renderers.
void BindEngineRenderers(gflua::Env& env);
// ParticleSystem, Light, Animator and animation clips and controllers.
void BindEngineEffects(gflua::Env& env);
// Physics and Physics2D, the colliders and rigid bodies.
void BindEnginePhysics(gflua::Env& env);
// Animation (legacy), AnimationState, WrapMode.
void BindEngineAnimation(gflua::Env& env);
// TextMesh, RichLabel, Font.
void BindEngineText(gflua::Env& env);
// Overlay: the last frame's overlay records.
void BindEngineOverlay(gflua::Env& env);
// AudioClip and Texture (after Object).
void BindEngineAssets(gflua::Env& env);
// The UI toolkit's classes under paneui.
void BindEngineUI(gflua::Env& env);
// Buttons, lists, scroll panes, controllers (after the components).
void BindEngineUIWidgets(gflua::Env& env);
// The toolkit's timers and drag and drop.
void BindEngineUIStage(gflua::Env& env);
// Loaders, combo boxes and popup menus.
void BindEngineUIPickers(gflua::Env& env);
// Input, Touch, TouchPhase.
void BindEngineInput(gflua::Env& env);
// Camera and Screen (rays come with the ray casts).
void BindEngineCamera(gflua::Env& env);
// The GPU-skinning player component and the baked animation records.
void BindEngineGpuSkin(gflua::Env& env);
// AudioSource (after AudioClip).
void BindEngineAudio(gflua::Env& env);
// PlayerPrefs and Resources.
void BindEngineStorage(gflua::Env& env);
// WebRequest and its operation (after the waits).
void BindEngineWeb(gflua::Env& env);
// tween.Tween, tween.Ease, tween.TweenManager and the Transform shortcuts (DOMove...).
void BindEngineTweens(gflua::Env& env);
// Random and SystemInfo.
void BindEngineSystem(gflua::Env& env);
// ThinkingAnalyticsAPI, the analytics client, and its enumerations.
void BindEngineAnalytics(gflua::Env& env);

}  // namespace GF
