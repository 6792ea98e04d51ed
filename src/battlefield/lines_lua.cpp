// Lines and fences for the scripts.
//
// GF.LineRendererUtil: SetStartTarget(transform), SetFollowTarget(transform), Clear(), GetLineRenderer(),
//   CalculateTotalLen() -> number, Bezier(a, b, t) / Bezier(a, b, c, t) / Bezier(a, b, c, d, t) -> Vector3;
//   startPos, endPos, centerPos, multi, nodeCount, openMarchingAnts, density, delay, moveSpeed (read/write)
// LineFenceRange: spriteRenderer, lineRenderer, edgeCollider2D, points (Vector2 array), ResetPoint(),
//   SetObjActive(active), SetEdgeColliderPoints()
// UVMove: USpeed, UCount, VSpeed, VCount, mat
//
//   local aim = line:GetComponent(GF.LineRendererUtil)
//   aim:SetStartTarget(tower.transform) aim:SetFollowTarget(enemy.transform)

#include "battlefield/battlefield_lua.h"
#include "battlefield/line_fence_range.h"
#include "battlefield/line_renderer_util.h"
#include "battlefield/uv_move.h"
#include "physics/collider_2d.h"
#include "scenix/line_renderer.h"
#include "scenix/transform.h"
#include "script_host/vector_convert.h"

namespace GF {

void BindLines(gflua::Env& env) {
  using scenix::Vector3;
  using Util = LineRendererUtil;
  env.Class<Util>("GF.LineRendererUtil")
      .Base<scenix::MonoBehaviour>()
      .Method("SetStartTarget", &Util::SetStartTarget)
      .Method("SetFollowTarget", &Util::SetFollowTarget)
      .Method("Clear", &Util::Clear)
      .Method("GetLineRenderer", &Util::GetLineRenderer)
      .Method("CalculateTotalLen", &Util::CalculateTotalLen)
      .Method("Bezier", [](const Util&, const Vector3& a, const Vector3& b, float t) { return Util::Bezier(a, b, t); })
      .Method("Bezier", [](const Util&, const Vector3& a, const Vector3& b, const Vector3& c,
                           float t) { return Util::Bezier(a, b, c, t); })
      .Method("Bezier", [](const Util&, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                           float t) { return Util::Bezier(a, b, c, d, t); })
      .Field("startPos", &Util::startPos)
      .Field("endPos", &Util::endPos)
      .Field("centerPos", &Util::centerPos)
      .Field("multi", &Util::multi)
      .Field("nodeCount", &Util::nodeCount)
      .Field("openMarchingAnts", &Util::openMarchingAnts)
      .Field("density", &Util::density)
      .Field("delay", &Util::delay)
      .Field("moveSpeed", &Util::moveSpeed);
  env.Class<LineFenceRange>("LineFenceRange")
      .Base<scenix::MonoBehaviour>()
      .Field("spriteRenderer", &LineFenceRange::spriteRenderer)
      .Field("lineRenderer", &LineFenceRange::lineRenderer)
      .Field("edgeCollider2D", &LineFenceRange::edgeCollider2D)
      .Field("points", &LineFenceRange::points)
      .Method("ResetPoint", &LineFenceRange::ResetPoint)
      .Method("SetObjActive", &LineFenceRange::SetObjActive)
      .Method("SetEdgeColliderPoints", &LineFenceRange::SetEdgeColliderPoints);
  env.Class<UVMove>("UVMove")
      .Base<scenix::MonoBehaviour>()
      .Field("USpeed", &UVMove::USpeed)
      .Field("UCount", &UVMove::UCount)
      .Field("VSpeed", &UVMove::VSpeed)
      .Field("VCount", &UVMove::VCount)
      .Field("mat", &UVMove::mat);
}

}  // namespace GF
