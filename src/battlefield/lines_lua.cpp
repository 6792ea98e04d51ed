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

// Registers three component types, each through its own ComponentFace chain. The quoted names are
// what scripts call, so a C++ member can be renamed together with its pointer here, while a
// changed string breaks the scripts that use it. The compiler checks the member pointers but not
// the help texts, which have to be edited by hand when a method's behaviour changes.
void BindLines(gflua::Env& env) {
  using scenix::Vector3;
  using Util = LineRendererUtil;
  // Bezier is bound three times under one name, and the overloads differ in argument count: three
  // for the straight line, four for the quadratic curve, five for the cubic. A bare &Util::Bezier
  // would be ambiguous, so each lambda picks its overload through its parameters. The unnamed Util
  // parameter is the component the script calls on; the C++ functions are static and ignore it.
  // Since t is not clamped, from (0,0,0) to (10,0,0) a t of 0.5 gives (5,0,0) and 1.5 gives
  // (15,0,0).
  ComponentFace<Util>(env)
      .Method("SetStartTarget", &Util::SetStartTarget,
              "[trans]  sets every point of the line to the transform's position, once, and startPos to it")
      .Method("SetFollowTarget", &Util::SetFollowTarget,
          "[trans]  sets the transform the line's start follows every frame (nil: none)")
      .Method("Clear", &Util::Clear, "stops following, disables itself and the line, and zeroes its points")
      .Method("GetLineRenderer", &Util::GetLineRenderer,
          "-> LineRenderer  the line renderer on its node, which it drives")
      .Method("CalculateTotalLen", &Util::CalculateTotalLen,
          "-> number  the sum of the distances between the line's consecutive points")
      .Method("Bezier", [](const Util&, const Vector3& a, const Vector3& b, float t) { return Util::Bezier(a, b, t); },
          "a, b, t -> Vector3  the point a fraction t of the way from a to b")
      .Method("Bezier", [](const Util&, const Vector3& a, const Vector3& b, const Vector3& c,
                           float t) { return Util::Bezier(a, b, c, t); },
          "a, b, c, t -> Vector3  the point at t of the quadratic Bezier curve from a over b to c")
      .Method("Bezier", [](const Util&, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                           float t) { return Util::Bezier(a, b, c, d, t); },
          "a, b, c, d, t -> Vector3  the point at t of the cubic Bezier curve from a over b and c to d")
      .Field("startPos", &Util::startPos, "the start point")
      .Field("endPos", &Util::endPos, "the end point")
      .Field("centerPos", &Util::centerPos, "the control point");
  // The points and the collider's shape are separate copies: after the points change, the collider
  // keeps its old shape until SetEdgeColliderPoints is called, whereas ResetPoint empties both
  // together with the line.
  ComponentFace<LineFenceRange>(env)
      .Field("spriteRenderer", &LineFenceRange::spriteRenderer, "the sprite renderer of the range")
      .Field("lineRenderer", &LineFenceRange::lineRenderer, "the line renderer of the range")
      .Field("edgeCollider2D", &LineFenceRange::edgeCollider2D, "the edge collider of the range")
      .Method("ResetPoint", &LineFenceRange::ResetPoint, "empties the points, the edge collider's and the line's")
      .Method("SetObjActive", &LineFenceRange::SetObjActive,
          "[active]  activates or deactivates the range's scene node")
      .Method("SetEdgeColliderPoints", &LineFenceRange::SetEdgeColliderPoints,
          "copies the points into the edge collider");
  // The material is the one member bound on this face.
  ComponentFace<UVMove>(env)
      .Field("mat", &UVMove::mat, "the material scrolled");
}

}  // namespace GF
