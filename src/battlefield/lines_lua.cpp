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
#include "script_host/faces/component_face.h"
#include "script_host/values/vector_convert.h"

namespace GF {

void BindLines(gflua::Env& env) {
  using scenix::Vector3;
  using Util = LineRendererUtil;
  ComponentFace<Util>(env)
      .Method("SetStartTarget", &Util::SetStartTarget,
              "[trans]  sets every point of the line to the transform's position, once, and startPos to it")
      .Method("SetFollowTarget", &Util::SetFollowTarget, "[trans]  the transform the line follows")
      .Method("Clear", &Util::Clear, "stops following, disables itself and the line, and zeroes its points")
      .Method("GetLineRenderer", &Util::GetLineRenderer, "-> LineRenderer  the line renderer it drives")
      .Method("CalculateTotalLen", &Util::CalculateTotalLen, "-> number  the line's total length")
      .Method("Bezier", [](const Util&, const Vector3& a, const Vector3& b, float t) { return Util::Bezier(a, b, t); },
          "a, b, t -> Vector3  a point between two points")
      .Method("Bezier", [](const Util&, const Vector3& a, const Vector3& b, const Vector3& c,
                           float t) { return Util::Bezier(a, b, c, t); },
          "a, b, c, t -> Vector3  a point of a quadratic Bezier curve")
      .Method("Bezier", [](const Util&, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                           float t) { return Util::Bezier(a, b, c, d, t); },
          "a, b, c, d, t -> Vector3  a point of a cubic Bezier curve")
      .Field("startPos", &Util::startPos, "the start point")
      .Field("endPos", &Util::endPos, "the end point")
      .Field("centerPos", &Util::centerPos, "the control point");
  ComponentFace<LineFenceRange>(env)
      .Field("spriteRenderer", &LineFenceRange::spriteRenderer, "the sprite renderer of the range")
      .Field("lineRenderer", &LineFenceRange::lineRenderer, "the line renderer of the range")
      .Field("edgeCollider2D", &LineFenceRange::edgeCollider2D, "the edge collider of the range")
      .Method("ResetPoint", &LineFenceRange::ResetPoint, "empties the points, the edge collider's and the line's")
      .Method("SetObjActive", &LineFenceRange::SetObjActive, "[active]  shows or hides the range")
      .Method("SetEdgeColliderPoints", &LineFenceRange::SetEdgeColliderPoints,
          "copies the points into the edge collider");
  ComponentFace<UVMove>(env)
      .Field("mat", &UVMove::mat, "the material scrolled");
}

}  // namespace GF
