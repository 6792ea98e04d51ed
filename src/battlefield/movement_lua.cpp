// Movement for the scripts: MoveRoot, GF.CollisionUtils, the HangPoint records, PlaneMoveBehavior.
//
// MoveRoot: mass, speed, dir, target, preMoveType, moveType, impactVelocity, impactAttenuation (read/write);
//   SetAndMoveTo(tar, speed, callback), MoveToTarget(callback), SetDirectionAndSpeed(direction, speed),
//   SetTargetAndSpeed(tar, speed), SetTarget(tar), SetSpeed(speed), PauseMove(), ResumeMove(), Stop(),
//   Release(), KnockBack(impactForce, impactAttenuation), FallTowerToTarget(tar, spd, callback)
// GF.CollisionUtils: SetTriggerEnterCall(function(otherCollider) end), SetTriggerExitCall(...)
// HangPointActor: rigid, rigid_collider, body_collider, collision_util, shield_collider, move_script,
//   gpuSkinMono, hud_point, hit_pos, shoot_pos (Transform array); HangPointBullet: rigid, rigid_collider,
//   body_collider, collision_util, move_script; HangPointMap: towerTrans, monsterTransList
// PlaneMoveBehavior: targetPos, stopMove, speed, ppDis, maxHeight, minHeight, towerPos;
//   StartArroundMove(speed, pos, dis, max, min), Pause(), Continue()
//
//   unit:GetComponent(MoveRoot):SetAndMoveTo(tower.transform.position, 3, function() print("arrived") end)

#include <memory>

#include "battlefield/battlefield_lua.h"
#include "battlefield/collision_utils.h"
#include "battlefield/hang_point.h"
#include "battlefield/move_root.h"
#include "battlefield/plane_move_behavior.h"
#include "gpuskin/gpu_skinning_player.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "scenix/transform.h"
#include "script_host/faces/component_face.h"
#include "script_host/values/physics_convert.h"
#include "script_host/values/vector_convert.h"

namespace GF {
namespace {

// Binds MoveRoot and also CollisionUtils, which has no binder of its own; dropping the call to
// this function would take both away from the scripts.
void BindMoveRoot(gflua::Env& env) {
  // The commands set up everything their move type needs, while a write to moveType only switches
  // the step that runs. Setting it to 4 by hand, for instance, would run the fall with whatever
  // start time, start position and fall speed were stored last, and would leave gravity as it is.
  // SetAndMoveTo, MoveToTarget and FallTowerToTarget replace the stored callback even when the new
  // one is empty, so an earlier arrival callback does not carry over into them. KnockBack,
  // SetDirectionAndSpeed and the plain setters keep it.
  ComponentFace<MoveRoot>(env)
      .Field("preMoveType", &MoveRoot::preMoveType, "the movement PauseMove saved")
      .Field("moveType", &MoveRoot::moveType, "the current movement (0 none, 1 walk, 2 knock-back, 3 straight, 4 tower fall)")
      .Field("impactVelocity", &MoveRoot::impactVelocity, "the knock-back velocity")
      .Field("impactAttenuation", &MoveRoot::impactAttenuation, "the factor applied to the knock-back velocity every frame")
      .Method("SetAndMoveTo", &MoveRoot::SetAndMoveTo,
          "tar, speed [, callback]  walks to a point at speed units per second, turning towards it, and calls back "
          "once when within 0.5 of it")
      .Method("MoveToTarget", &MoveRoot::MoveToTarget, "[callback]  walks to the current target at the current speed, calling back once on arrival")
      .Method("SetDirectionAndSpeed", &MoveRoot::SetDirectionAndSpeed, "direction, speed  moves straight along the normalised direction at speed units per second, without end")
      .Method("SetTargetAndSpeed", &MoveRoot::SetTargetAndSpeed, "tar, speed  sets the target and the speed; the movement is unchanged")
      .Method("SetTarget", &MoveRoot::SetTarget, "tar  sets the target only")
      .Method("SetSpeed", &MoveRoot::SetSpeed, "value  sets the speed only")
      .Method("PauseMove", &MoveRoot::PauseMove, "pauses the movement, keeping its kind for ResumeMove")
      .Method("ResumeMove", &MoveRoot::ResumeMove, "resumes the movement PauseMove kept")
      .Method("Stop", &MoveRoot::Stop, "stops the movement and sets the speed to 0; the arrival callback stays")
      .Method("Release", &MoveRoot::Release, "stops the movement and drops the arrival callback")
      .Method("KnockBack", &MoveRoot::KnockBack, "impactForce, impactAttenuation  pushes the unit away from its target at impactForce, the speed multiplied "
          "by impactAttenuation every frame; below 1 it walks on to the target with its callback")
      .Method("FallTowerToTarget", &MoveRoot::FallTowerToTarget,
          "tar, spd [, callback]  the tower's eased fall to a point at spd units per second, gravity off until it "
          "ends; calls back once at the end");
  // There is one slot per event, so two scripts that need the same contact have to share a
  // function; the second call would otherwise displace the first.
  ComponentFace<CollisionUtils>(env)
      .Method("SetTriggerEnterCall", &CollisionUtils::SetTriggerEnterCall,
          "[luaFunc(other)]  sets the function called with the other collider when a trigger contact starts (replacing "
          "an earlier one; nil clears it)")
      .Method("SetTriggerExitCall", &CollisionUtils::SetTriggerExitCall,
          "[luaFunc(other)]  sets the function called with the other collider when a trigger contact ends (replacing "
          "an earlier one; nil clears it)");
}

// Adds the fields that bullets and actors have in common, so that both faces offer them under the
// same names. T has to derive from HangPointBody, since the member pointers belong to that class.
// A field added here appears on both types.
template <class T>
gflua::ClassBuilder<T> BodyFields(gflua::ClassBuilder<T> builder) {
  // Returns the builder so that the caller can go on chaining fields of its own, as the actor's
  // face does.
  return builder.Field("rigid", &HangPointBody::rigid, "the rigid body")
      .Field("rigid_collider", &HangPointBody::rigid_collider, "the rigid body's collider")
      .Field("body_collider", &HangPointBody::body_collider, "the body's trigger collider")
      .Field("collision_util", &HangPointBody::collision_util, "the trigger callbacks")
      .Field("move_script", &HangPointBody::move_script, "the movement");
}

// Registers the hang point records, which hand scripts the parts of a unit, bullet or map without
// a search through its nodes.
void BindHangPoints(gflua::Env& env) {
  // HangPoint gets a face without members; the fields are bound on the more specific types below.
  ComponentFace<HangPoint>(env);
  BodyFields(ComponentFace<HangPointBullet>(env));
  // The shared body fields come first and the actor's own are chained onto the returned builder.
  // They are bound here and not in BodyFields because they are members of HangPointActor, which a
  // bullet does not have.
  BodyFields(ComponentFace<HangPointActor>(env))
      .Field("shield_collider", &HangPointActor::shield_collider, "the shield's collider")
      .Field("gpuSkinMono", &HangPointActor::gpuSkinMono, "the GPU-skinning player")
      .Field("hud_point", &HangPointActor::hud_point, "where the HUD hangs")
      .Field("hit_pos", &HangPointActor::hit_pos, "where hits land")
      .Field("shoot_pos", &HangPointActor::shoot_pos, "where shots leave");
  // Does not go through BodyFields: a map's record holds transforms only, with no body, collider
  // or movement.
  ComponentFace<HangPointMap>(env)
      .Field("towerTrans", &HangPointMap::towerTrans, "the tower's transform")
      .Field("monsterTransList", &HangPointMap::monsterTransList, "the monsters' transforms");
}

void BindPlaneMove(gflua::Env& env) {
  // StartArroundMove is meant to be called once, with Pause and Continue used from then on,
  // because each further call starts another target routine beside the running one. Pause stops
  // only the per-frame flight; the routine keeps drawing targets, so after Continue the flyer
  // heads for the newest one and not for the one it had when it was paused. GetPos is not bound,
  // as it is started from within StartArroundMove.
  ComponentFace<PlaneMoveBehavior>(env)
      .Method("StartArroundMove", &PlaneMoveBehavior::StartArroundMove,
          "speed, pos, dis, max, min  circles the origin at speed 8 (the arguments are not used)")
      .Method("Pause", &PlaneMoveBehavior::Pause, "pauses circling (stopMove)")
      .Method("Continue", &PlaneMoveBehavior::Continue, "resumes circling");
}

}  // namespace

// The entry point for all movement bindings. The binders above sit in the unnamed namespace, so a
// new one takes effect only once it is called from here.
void BindMovement(gflua::Env& env) {
  BindMoveRoot(env);
  BindHangPoints(env);
  BindPlaneMove(env);
}

}  // namespace GF
