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
#include "script_host/vector_convert.h"

GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<scenix::Collider>));

namespace GF {
namespace {

void BindMoveRoot(gflua::Env& env) {
  env.Class<MoveRoot>("MoveRoot")
      .Base<scenix::MonoBehaviour>()
      .Field("mass", &MoveRoot::mass)
      .Field("speed", &MoveRoot::speed)
      .Field("dir", &MoveRoot::dir)
      .Field("target", &MoveRoot::target)
      .Field("preMoveType", &MoveRoot::preMoveType)
      .Field("moveType", &MoveRoot::moveType)
      .Field("impactVelocity", &MoveRoot::impactVelocity)
      .Field("impactAttenuation", &MoveRoot::impactAttenuation)
      .Method("SetAndMoveTo", &MoveRoot::SetAndMoveTo)
      .Method("MoveToTarget", &MoveRoot::MoveToTarget)
      .Method("SetDirectionAndSpeed", &MoveRoot::SetDirectionAndSpeed)
      .Method("SetTargetAndSpeed", &MoveRoot::SetTargetAndSpeed)
      .Method("SetTarget", &MoveRoot::SetTarget)
      .Method("SetSpeed", &MoveRoot::SetSpeed)
      .Method("PauseMove", &MoveRoot::PauseMove)
      .Method("ResumeMove", &MoveRoot::ResumeMove)
      .Method("Stop", &MoveRoot::Stop)
      .Method("Release", &MoveRoot::Release)
      .Method("KnockBack", &MoveRoot::KnockBack)
      .Method("FallTowerToTarget", &MoveRoot::FallTowerToTarget);
  env.Class<CollisionUtils>("GF.CollisionUtils")
      .Base<scenix::MonoBehaviour>()
      .Method("SetTriggerEnterCall", &CollisionUtils::SetTriggerEnterCall)
      .Method("SetTriggerExitCall", &CollisionUtils::SetTriggerExitCall);
}

template <class T>
gflua::ClassBuilder<T>& BodyFields(gflua::ClassBuilder<T>& builder) {
  return builder.Field("rigid", &HangPointBody::rigid)
      .Field("rigid_collider", &HangPointBody::rigid_collider)
      .Field("body_collider", &HangPointBody::body_collider)
      .Field("collision_util", &HangPointBody::collision_util)
      .Field("move_script", &HangPointBody::move_script);
}

void BindHangPoints(gflua::Env& env) {
  env.Class<HangPoint>("HangPoint").Base<scenix::MonoBehaviour>();
  BodyFields(env.Class<HangPointBullet>("HangPointBullet").Base<HangPoint>());
  BodyFields(env.Class<HangPointActor>("HangPointActor").Base<HangPoint>())
      .Field("shield_collider", &HangPointActor::shield_collider)
      .Field("gpuSkinMono", &HangPointActor::gpuSkinMono)
      .Field("hud_point", &HangPointActor::hud_point)
      .Field("hit_pos", &HangPointActor::hit_pos)
      .Field("shoot_pos", &HangPointActor::shoot_pos);
  env.Class<HangPointMap>("HangPointMap")
      .Base<HangPoint>()
      .Field("towerTrans", &HangPointMap::towerTrans)
      .Field("monsterTransList", &HangPointMap::monsterTransList);
}

void BindPlaneMove(gflua::Env& env) {
  env.Class<PlaneMoveBehavior>("PlaneMoveBehavior")
      .Base<scenix::MonoBehaviour>()
      .Field("targetPos", &PlaneMoveBehavior::targetPos)
      .Field("stopMove", &PlaneMoveBehavior::stopMove)
      .Field("speed", &PlaneMoveBehavior::speed)
      .Field("ppDis", &PlaneMoveBehavior::ppDis)
      .Field("maxHeight", &PlaneMoveBehavior::maxHeight)
      .Field("minHeight", &PlaneMoveBehavior::minHeight)
      .Field("towerPos", &PlaneMoveBehavior::towerPos)
      .Method("StartArroundMove", &PlaneMoveBehavior::StartArroundMove)
      .Method("Pause", &PlaneMoveBehavior::Pause)
      .Method("Continue", &PlaneMoveBehavior::Continue);
}

}  // namespace

void BindMovement(gflua::Env& env) {
  BindMoveRoot(env);
  BindHangPoints(env);
  BindPlaneMove(env);
}

}  // namespace GF
