// Unit display and HUD for the scripts.
//
// HUDLifebar: hp, shield, scaleDef, posOffset, colorValue (StructData array: Value, Color);
//   SetParent(parent, worldPositionStays), OnHealthChanged(percent), OnShieldChanged(percent)
// StructData(value, color): a colour step
// HUDCombatText: textType (TextMeshType.RichLabel / Text3D), textMesh, richLabel, fontSize, text (read/write)
// MapLightControl: Open(), Close(); EditorMapControl: OpenLight(), CloseLight()
// ParticlePlay: particle
// TowerShowData: gpuSkinMono, spriteRenderer, particleSystem1, particleSystem2, SortingOrder (read/write),
//   SetSprite(sprite), PlaySkillAnim(animName), SetColor(color, strength), ResetColor()
//
//   bar.colorValue = { StructData(0, Color.red), StructData(0.3, Color.yellow), StructData(0.6, Color.green) }
//   bar:OnHealthChanged(0.45)   -- yellow

#include <memory>
#include <optional>
#include <string>

#include "battlefield/battlefield_lua.h"
#include "battlefield/hud_combat_text.h"
#include "battlefield/hud_lifebar.h"
#include "battlefield/map_light_control.h"
#include "battlefield/particle_play.h"
#include "battlefield/tower_show_data.h"
#include "gpuskin/gpu_skinning_player.h"
#include "scenix/light.h"
#include "scenix/particle_system.h"
#include "scenix/renderer.h"
#include "scenix/text_mesh.h"
#include "scenix/transform.h"
#include "script_host/vector_convert.h"

namespace GF {
namespace {

void BindBars(gflua::Env& env) {
  env.Class<StructData>("StructData")
      .Factory([](float value, scenix::Color color) { return std::make_shared<StructData>(StructData{value, color}); })
      .Field("Value", &StructData::Value)
      .Field("Color", &StructData::Color);
  env.Class<HUDLifebar>("HUDLifebar")
      .Base<scenix::MonoBehaviour>()
      .Field("hp", &HUDLifebar::hp)
      .Field("shield", &HUDLifebar::shield)
      .Field("scaleDef", &HUDLifebar::scaleDef)
      .Field("posOffset", &HUDLifebar::posOffset)
      .Property(
          "colorValue", [](const HUDLifebar& bar) { return bar.colorValue; },
          [](HUDLifebar& bar, std::vector<StructData> steps) { bar.colorValue = std::move(steps); })
      .Method("SetParent", &HUDLifebar::SetParent)
      .Method("OnHealthChanged", &HUDLifebar::OnHealthChanged)
      .Method("OnShieldChanged", &HUDLifebar::OnShieldChanged);
  env.Enum<TextMeshType>("TextMeshType", {{"RichLabel", 0}, {"Text3D", 1}});
  env.Class<HUDCombatText>("HUDCombatText")
      .Base<scenix::MonoBehaviour>()
      .Field("textType", &HUDCombatText::textType)
      .Field("textMesh", &HUDCombatText::textMesh)
      .Field("richLabel", &HUDCombatText::richLabel)
      .Field("fontSize", &HUDCombatText::fontSize)
      .Property("text", &HUDCombatText::text, &HUDCombatText::set_text);
}

void BindSceneParts(gflua::Env& env) {
  env.Class<MapLightControl>("MapLightControl")
      .Base<scenix::MonoBehaviour>()
      .Method("Open", &MapLightControl::Open)
      .Method("Close", &MapLightControl::Close);
  env.Class<EditorMapControl>("EditorMapControl")
      .Base<scenix::MonoBehaviour>()
      .Method("OpenLight", &EditorMapControl::OpenLight)
      .Method("CloseLight", &EditorMapControl::CloseLight);
  env.Class<ParticlePlay>("ParticlePlay").Base<scenix::MonoBehaviour>().Field("particle", &ParticlePlay::particle);
  env.Class<TowerShowData>("TowerShowData")
      .Base<scenix::MonoBehaviour>()
      .Field("gpuSkinMono", &TowerShowData::gpuSkinMono)
      .Field("spriteRenderer", &TowerShowData::spriteRenderer)
      .Field("particleSystem1", &TowerShowData::particleSystem1)
      .Field("particleSystem2", &TowerShowData::particleSystem2)
      .Property("SortingOrder", &TowerShowData::SortingOrder, &TowerShowData::SetSortingOrder)
      .Method("SetSprite", &TowerShowData::SetSprite)
      .Method("PlaySkillAnim", &TowerShowData::PlaySkillAnim)
      .Method("SetColor", &TowerShowData::SetColor)
      .Method("ResetColor", &TowerShowData::ResetColor);
}

}  // namespace

void BindHud(gflua::Env& env) {
  BindBars(env);
  BindSceneParts(env);
}

}  // namespace GF
