// The battlefield's component types: templates and scenes name them, lookups find them.

#include "battlefield/battlefield_components.h"

#include "battlefield/camera_facing.h"
#include "battlefield/collision_utils.h"
#include "battlefield/hang_point.h"
#include "battlefield/line_fence_range.h"
#include "battlefield/hud_combat_text.h"
#include "battlefield/hud_lifebar.h"
#include "battlefield/line_renderer_util.h"
#include "battlefield/map_light_control.h"
#include "battlefield/move_root.h"
#include "battlefield/particle_play.h"
#include "battlefield/plane_move_behavior.h"
#include "battlefield/tower_show_data.h"
#include "battlefield/uv_move.h"
#include "scenix/component_registry.h"

namespace GF {

void RegisterBattlefieldComponents() {
  using scenix::ComponentRegistry;
  ComponentRegistry::RegisterBase<HangPoint, scenix::MonoBehaviour>("HangPoint");
  ComponentRegistry::Register<LineFenceRange, scenix::MonoBehaviour>("LineFenceRange").Field("points", &LineFenceRange::points);
  ComponentRegistry::Register<LookAtCamera, scenix::MonoBehaviour>("LookAtCamera")
      .Field("update", &LookAtCamera::update);
  ComponentRegistry::Register<AdaptiveDirection, scenix::MonoBehaviour>("AdaptiveDirection")
      .Field("dir_1", &AdaptiveDirection::dir_1)
      .Field("dir_2", &AdaptiveDirection::dir_2);
  ComponentRegistry::Register<CollisionUtils, scenix::MonoBehaviour>("GF.CollisionUtils");
  ComponentRegistry::Register<HangPointActor, HangPoint>("HangPointActor");
  ComponentRegistry::Register<HangPointBullet, HangPoint>("HangPointBullet");
  ComponentRegistry::Register<HangPointMap, HangPoint>("HangPointMap");
  ComponentRegistry::Register<HUDCombatText, scenix::MonoBehaviour>("HUDCombatText")
      .Field("textType", &HUDCombatText::textType)
      .Field("fontSize", &HUDCombatText::fontSize);
  ComponentRegistry::Register<HUDLifebar, scenix::MonoBehaviour>("HUDLifebar")
      .Field("scaleDef", &HUDLifebar::scaleDef)
      .Field("posOffset", &HUDLifebar::posOffset);
  ComponentRegistry::Register<LineRendererUtil, scenix::MonoBehaviour>("GF.LineRendererUtil")
      .Field("multi", &LineRendererUtil::multi)
      .Field("nodeCount", &LineRendererUtil::nodeCount)
      .Field("openMarchingAnts", &LineRendererUtil::openMarchingAnts)
      .Field("density", &LineRendererUtil::density)
      .Field("delay", &LineRendererUtil::delay)
      .Field("moveSpeed", &LineRendererUtil::moveSpeed);
  ComponentRegistry::Register<MapLightControl, scenix::MonoBehaviour>("MapLightControl");
  ComponentRegistry::Register<EditorMapControl, scenix::MonoBehaviour>("EditorMapControl");
  ComponentRegistry::Register<MoveRoot, scenix::MonoBehaviour>("MoveRoot")
      .Field("mass", &MoveRoot::mass)
      .Field("speed", &MoveRoot::speed)
      .Field("dir", &MoveRoot::dir)
      .Field("target", &MoveRoot::target)
      .Field("_mainTowerFallSpeed", &MoveRoot::_mainTowerFallSpeed);
  ComponentRegistry::Register<ParticlePlay, scenix::MonoBehaviour>("ParticlePlay");
  ComponentRegistry::Register<PlaneMoveBehavior, scenix::MonoBehaviour>("PlaneMoveBehavior")
      .Field("targetPos", &PlaneMoveBehavior::targetPos)
      .Field("stopMove", &PlaneMoveBehavior::stopMove)
      .Field("speed", &PlaneMoveBehavior::speed)
      .Field("ppDis", &PlaneMoveBehavior::ppDis)
      .Field("maxHeight", &PlaneMoveBehavior::maxHeight)
      .Field("minHeight", &PlaneMoveBehavior::minHeight)
      .Field("towerPos", &PlaneMoveBehavior::towerPos);
  ComponentRegistry::Register<TowerShowData, scenix::MonoBehaviour>("TowerShowData");
  ComponentRegistry::Register<UVMove, scenix::MonoBehaviour>("UVMove")
      .Field("USpeed", &UVMove::USpeed)
      .Field("UCount", &UVMove::UCount)
      .Field("VSpeed", &UVMove::VSpeed)
      .Field("VCount", &UVMove::VCount);
}

}  // namespace GF
