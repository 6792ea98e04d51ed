// GF.Utils.MathUtils for the scripts.
//
// IsIntersectV3(a, b, c, d) -> bool                       segment ab properly crosses cd
// IsIntersectLineRect(sx, sz, ex, ez, left, right, up, down) -> bool
// TryGetIntersectPointV3(a, b, c, d) -> bool, Vector3     the crossing point as a second result
// PointInPolygonV2(point, points, pointLength, axisAligned) -> bool   points: Vector2 array or sequence
// PointInPolygonV3(point, points, pointLength, axisAligned) -> bool   on x and z
// IsPointOnSegment(px0, py0, px1, py1, px2, py2) -> bool
// GetBezierPoint(t, start, middle, end) -> Vector3
//
//   local crossed, at = GF.Utils.MathUtils.TryGetIntersectPointV3(a, b, c, d)

#include <tuple>
#include <vector>

#include "battlefield/battlefield_lua.h"
#include "battlefield/math_utils.h"
#include "script_host/vector_convert.h"

namespace GF::Utils {

void BindMathUtils(gflua::Env& env) {
  using scenix::Vector3;
  env.Class<MathUtils>("GF.Utils.MathUtils")
      .Static("IsIntersectV3", &MathUtils::IsIntersectV3)
      .Static("IsIntersectLineRect", &MathUtils::IsIntersectLineRect)
      .Static("TryGetIntersectPointV3",
              [](const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
                Vector3 at;
                const bool crossed = MathUtils::TryGetIntersectPointV3(a, b, c, d, at);
                return std::make_tuple(crossed, at);
              })
      .Static("PointInPolygonV2", &MathUtils::PointInPolygonV2)
      .Static("PointInPolygonV3", &MathUtils::PointInPolygonV3)
      .Static("IsPointOnSegment", &MathUtils::IsPointOnSegment)
      .Static("GetBezierPoint", &MathUtils::GetBezierPoint);
}

}  // namespace GF::Utils
