// Unit display and HUD for the scripts.
//
// HUDLifebar: hp, shield, scaleDef, posOffset, colorValue (StructData array: Value, Color);
//   SetParent(parent, worldPositionStays), OnHealthChanged(percent), OnShieldChanged(percent)
// StructData(value, color): a colour step
// HUDCombatText: textType (TextMeshType.RichLabel / Text3D), textMesh, richLabel, fontSize, text (read/write)
// MapLightControl: Open(), Close(); EditorMapControl: OpenLight(), CloseLight()
// ParticlePlay: particle
// LookAtCamera: update, cam; AdaptiveDirection: dir_1, dir_2, whidth, cam
// TowerShowData: gpuSkinMono, spriteRenderer, particleSystem1, particleSystem2, SortingOrder (read/write),
//   SetSprite(sprite), PlaySkillAnim(animName), SetColor(color, strength), ResetColor()
//
//   bar.colorValue = { StructData(0, Color.red), StructData(0.3, Color.yellow), StructData(0.6, Color.green) }
//   bar:OnHealthChanged(0.45)   -- yellow

#include <memory>
#include <optional>
#include <string>

#include "battlefield/battlefield_lua.h"
#include "battlefield/camera_facing.h"
#include "battlefield/hud_combat_text.h"
#include "battlefield/hud_lifebar.h"
#include "battlefield/map_light_control.h"
#include "battlefield/particle_play.h"
#include "battlefield/tower_show_data.h"
#include "gpuskin/gpu_skinning_player.h"
#include "scenix/camera.h"
#include "scenix/light.h"
#include "scenix/particle_system.h"
#include "scenix/renderer.h"
#include "scenix/text_mesh.h"
#include "scenix/transform.h"
#include "script_host/faces/component_face.h"
#include "script_host/values/vector_convert.h"

namespace GF {
namespace {

// Binds the colour step, both HUD components and the text type enum. Plain values such as
// scaleDef, posOffset, textType and fontSize are not added here; RegisterBattlefieldComponents
// declares them as registry fields.
void BindBars(gflua::Env& env) {
  // The factory stores the threshold as given, without clamping. Health is clamped to at most 1
  // before the comparison, so a step with a Value of 1.2 is never reached by it.
  env.Class<StructData>("StructData")
      .Factory([](float value, scenix::Color color) { return std::make_shared<StructData>(StructData{value, color}); },
          "value, color -> StructData  a value with a colour")
      .Field("Value", &StructData::Value, "the value")
      .Field("Color", &StructData::Color, "the colour");
  // The colorValue getter returns a copy of the list and the setter replaces the whole list, so
  // steps are changed by assigning a new array. Its order matters, because the last matching entry
  // wins: with thresholds listed as 0.6, 0.3, 0, a health of 0.7 matches all three and shows the
  // colour of 0.
  ComponentFace<HUDLifebar>(env)
      .Field("hp", &HUDLifebar::hp, "the health bar")
      .Field("shield", &HUDLifebar::shield, "the shield bar")
      .Property(
          "colorValue", [](const HUDLifebar& bar) { return bar.colorValue; },
          [](HUDLifebar& bar, std::vector<StructData> steps) { bar.colorValue = std::move(steps); }, "the bar colour")
      .Method("SetParent", &HUDLifebar::SetParent, "[parent [, worldPositionStays]]  sets the bar's parent, then its world position to posOffset")
      .Method("OnHealthChanged", &HUDLifebar::OnHealthChanged, "healthPercent  scales the health bar to the fraction (clamped to 0..1) and colours it with the last "
          "colorValue entry whose Value it reaches")
      .Method("OnShieldChanged", &HUDLifebar::OnShieldChanged, "percent  scales the shield bar to the fraction (clamped to 0..1)");
  // The numbers are written out again by hand and must stay equal to the C++ enum, because
  // textType holds the bare int that HUDCombatText compares with Text3D.
  env.Enum<TextMeshType>("TextMeshType", {{"RichLabel", 0}, {"Text3D", 1}});
  // The text property goes through the component's own getter and setter, so it follows textType
  // at each access. When the selected component is missing, reading yields none and writing has no
  // effect.
  ComponentFace<HUDCombatText>(env)
      .Field("textMesh", &HUDCombatText::textMesh, "the text mesh shown")
      .Field("richLabel", &HUDCombatText::richLabel, "the rich label shown")
      .Property("text", &HUDCombatText::text, &HUDCombatText::set_text, "the text shown");
}

// Binds the components that act on lights, effects, cameras and the tower's display. The plain
// values update, dir_1 and dir_2 are registry fields, declared in RegisterBattlefieldComponents.
void BindSceneParts(gflua::Env& env) {
  // Open and Close switch the light components themselves, while EditorMapControl below switches
  // the scene node that carries its light, and with it whatever else sits on that node.
  ComponentFace<MapLightControl>(env)
      .Method("Open", &MapLightControl::Open, "enables every light the component collected")
      .Method("Close", &MapLightControl::Close, "disables every light the component collected");
  ComponentFace<EditorMapControl>(env)
      .Method("OpenLight", &EditorMapControl::OpenLight, "activates its light's scene node (nothing without a light)")
      .Method("CloseLight", &EditorMapControl::CloseLight, "deactivates its light's scene node (nothing without a light)");
  ComponentFace<ParticlePlay>(env).Field("particle", &ParticlePlay::particle,
      "the particle system played");
  // Start and OnEnable both overwrite cam with the main camera, so a camera assigned by a script
  // lasts only until the next enable. Without a live camera the object keeps its orientation.
  ComponentFace<LookAtCamera>(env)
      .Field("cam", &LookAtCamera::cam, "the camera faced (the main camera, taken at start and enable)");
  // Unlike LookAtCamera, this component takes its camera only in Start, so enabling it again keeps
  // the one it has. The width is read there too: if the screen goes from 1920 to 1280 pixels, the
  // switch between orientations stays at 960 until whidth changes.
  ComponentFace<AdaptiveDirection>(env)
      .Field("whidth", &AdaptiveDirection::whidth, "the screen width in pixels, taken at start")
      .Field("cam", &AdaptiveDirection::cam, "the camera that projects it (the main camera, taken at start)");
  // SetColor and ResetColor belong together: the second brings back the first effect and removes
  // the tint that the first call applied. The renderers, effects and player are pointers to other
  // components, which is why they are bound here and not listed as registry fields.
  ComponentFace<TowerShowData>(env)
      .Field("gpuSkinMono", &TowerShowData::gpuSkinMono, "the GPU-skinning player of the tower")
      .Field("spriteRenderer", &TowerShowData::spriteRenderer, "the sprite renderer of the tower")
      .Field("particleSystem1", &TowerShowData::particleSystem1, "the first effect")
      .Field("particleSystem2", &TowerShowData::particleSystem2, "the second effect")
      .Property("SortingOrder", &TowerShowData::SortingOrder, &TowerShowData::SetSortingOrder, "the drawing order")
      .Method("SetSprite", &TowerShowData::SetSprite, "[sprite]  sets the sprite of spriteRenderer (nothing without one)")
      .Method("PlaySkillAnim", &TowerShowData::PlaySkillAnim, "animName  plays the clip on the GPU-skinning player without restarting it (nothing without one)")
      .Method("SetColor", &TowerShowData::SetColor, "color, strength  swaps particleSystem1 for particleSystem2 and tints the tower at strength")
      .Method("ResetColor", &TowerShowData::ResetColor, "shows particleSystem1 again, hides particleSystem2 and removes the tint");
}

}  // namespace

// Runs once for each environment the script host sets up, so the two helpers work only on the env
// passed in and keep nothing between calls.
void BindHud(gflua::Env& env) {
  BindBars(env);
  BindSceneParts(env);
}

}  // namespace GF
