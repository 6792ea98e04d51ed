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

// Each chain ties a class and its base to the name that templates and scenes use, then lists the
// plain values held as fields. A changed name string no longer matches the data that uses the old
// one. Pointers to other components, such as LookAtCamera::cam or HUDCombatText::textMesh, are
// left out of the lists, because a copied pointer would still lead into the original tree.
void RegisterBattlefieldComponents() {
  using scenix::ComponentRegistry;
  // The common base goes in before the three hang point types that name it as theirs. It has no
  // members, and it uses RegisterBase where the concrete types use Register.
  ComponentRegistry::RegisterBase<HangPoint, scenix::MonoBehaviour>("HangPoint");
  // SetEdgeColliderPoints clears and refills this list from the line, so values stored here last
  // only until that call.
  ComponentRegistry::Register<LineFenceRange, scenix::MonoBehaviour>("LineFenceRange")
      .Field("points", &LineFenceRange::points, "the fence's points, which its 2D edge collider takes");
  // The flag starts as false. The object then turns to the camera only in Start and OnEnable.
  ComponentRegistry::Register<LookAtCamera, scenix::MonoBehaviour>("LookAtCamera")
      .Field("update", &LookAtCamera::update, "whether it keeps facing the camera every frame");
  // The exact middle counts as left: on a screen 1920 wide, x = 960 gives dir_1 and x = 961 gives
  // dir_2. By default dir_2 is a half turn about y.
  ComponentRegistry::Register<AdaptiveDirection, scenix::MonoBehaviour>("AdaptiveDirection")
      .Field("dir_1", &AdaptiveDirection::dir_1,
             "the local Euler angles in degrees while on the left half of the screen")
      .Field("dir_2", &AdaptiveDirection::dir_2,
             "the local Euler angles in degrees while on the right half of the screen");
  // This name carries the GF. prefix, which most names here lack, and data must spell it the same
  // way. The two callbacks are functions set at run time, so there is no field to list.
  ComponentRegistry::Register<CollisionUtils, scenix::MonoBehaviour>("GF.CollisionUtils");
  // The base is HangPoint, not MonoBehaviour, for this type and the next two.
  ComponentRegistry::Register<HangPointActor, HangPoint>("HangPointActor");
  ComponentRegistry::Register<HangPointBullet, HangPoint>("HangPointBullet");
  ComponentRegistry::Register<HangPointMap, HangPoint>("HangPointMap");
  // The type is stored as a plain int. HUDCombatText tests only for 1, so 0 and any other number
  // select the rich label.
  ComponentRegistry::Register<HUDCombatText, scenix::MonoBehaviour>("HUDCombatText")
      .Field("textType", &HUDCombatText::textType,
             "which text component shows the text (0 the rich-text label, 1 the 3D text mesh)")
      .Field("fontSize", &HUDCombatText::fontSize, "held for the scripts; the component does not use it");
  // The percent is multiplied by scaleDef.x: with 2, a health of 0.45 gives an x scale of 0.9. The
  // colour steps are not registered here; scripts set them through the colorValue property in
  // BindBars.
  ComponentRegistry::Register<HUDLifebar, scenix::MonoBehaviour>("HUDLifebar")
      .Field("scaleDef", &HUDLifebar::scaleDef, "the full bar's scale; only x is used")
      .Field("posOffset", &HUDLifebar::posOffset, "the world position SetParent gives the bar");
  // Awake reads nodeCount to size the line and openMarchingAnts to decide whether to take the
  // material, so both need their values before it runs. A nodeCount of 10 gives 11 points.
  ComponentRegistry::Register<LineRendererUtil, scenix::MonoBehaviour>("GF.LineRendererUtil")
      .Field("multi", &LineRendererUtil::multi, "the per-axis lift of the curve's control point")
      .Field("nodeCount", &LineRendererUtil::nodeCount, "the number of segments (the line has one point more)")
      .Field("openMarchingAnts", &LineRendererUtil::openMarchingAnts, "whether the marching-ants texture moves")
      .Field("density", &LineRendererUtil::density, "texture repeats per unit of line length")
      .Field("delay", &LineRendererUtil::delay, "seconds between texture steps")
      .Field("moveSpeed", &LineRendererUtil::moveSpeed, "the texture offset added each step");
  ComponentRegistry::Register<MapLightControl, scenix::MonoBehaviour>("MapLightControl");
  ComponentRegistry::Register<EditorMapControl, scenix::MonoBehaviour>("EditorMapControl");
  // This is the only chain here with KeptFromScripts. The script face of MoveRoot is bound
  // separately, by BindMovement.
  ComponentRegistry::Register<MoveRoot, scenix::MonoBehaviour>("MoveRoot")
      .Field("mass", &MoveRoot::mass, "a mass kept for the scripts; the movement does not use it")
      .Field("speed", &MoveRoot::speed,
             "the speed in world units per second when walking to the target or moving along dir")
      .Field("dir", &MoveRoot::dir, "the unit direction of a straight move")
      .Field("target", &MoveRoot::target, "the point walked to, pushed away from by a knock-back, or fallen to")
      .Field("_mainTowerFallSpeed", &MoveRoot::_mainTowerFallSpeed, "the main tower's fall speed in units per second")
      .KeptFromScripts();
  ComponentRegistry::Register<ParticlePlay, scenix::MonoBehaviour>("ParticlePlay");
  // Since ppDis is half a width, a value of 5 describes a target box 10 units wide on x and z.
  ComponentRegistry::Register<PlaneMoveBehavior, scenix::MonoBehaviour>("PlaneMoveBehavior")
      .Field("targetPos", &PlaneMoveBehavior::targetPos, "the point the object currently steers towards")
      .Field("stopMove", &PlaneMoveBehavior::stopMove, "whether the motion is paused")
      .Field("speed", &PlaneMoveBehavior::speed, "the forward speed in world units per second")
      .Field("ppDis", &PlaneMoveBehavior::ppDis, "half the width of the target box on x and z")
      .Field("maxHeight", &PlaneMoveBehavior::maxHeight, "the highest target height above the centre")
      .Field("minHeight", &PlaneMoveBehavior::minHeight, "the lowest target height above the centre")
      .Field("towerPos", &PlaneMoveBehavior::towerPos, "the centre of the orbit");
  ComponentRegistry::Register<TowerShowData, scenix::MonoBehaviour>("TowerShowData");
  // The speeds count texture offset, not world units: at a USpeed of 0.25 the u offset grows by 1
  // in four seconds.
  ComponentRegistry::Register<UVMove, scenix::MonoBehaviour>("UVMove")
      .Field("USpeed", &UVMove::USpeed, "the change of the u texture offset per second")
      .Field("UCount", &UVMove::UCount, "the texture repeats along u")
      .Field("VSpeed", &UVMove::VSpeed, "the change of the v texture offset per second")
      .Field("VCount", &UVMove::VCount, "the texture repeats along v");
}

}  // namespace GF
