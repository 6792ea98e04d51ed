// GF.Utils.MathUtils for the scripts.
//
//   local crossed, at = GF.Utils.MathUtils.TryGetIntersectPointV3(a, b, c, d)

#include <tuple>
#include <vector>

#include "battlefield/battlefield_lua.h"
#include "battlefield/math_utils.h"
#include "script_host/values/vector_convert.h"

namespace GF::Utils {

// MathUtils cannot be constructed, so every entry is a Static and scripts call it on the class,
// with a dot and no instance. The functions are bound directly wherever their C++ signature suits
// a script; TryGetIntersectPointV3 needs an adapter because it writes its result through a
// reference.
void BindMathUtils(gflua::Env& env) {
  using scenix::Vector3;
  env.Class<MathUtils>("GF.Utils.MathUtils")
      .Static("IsIntersectV3", &MathUtils::IsIntersectV3,
          "a, b, c, d -> boolean  whether segment ab properly crosses segment cd (false for parallel or touching ones)")
      .Static("IsIntersectLineRect", &MathUtils::IsIntersectLineRect,
          "lineStartX, lineStartZ, lineEndX, lineEndZ, rectLeftX, rectRightX, rectUpZ, rectDownZ -> boolean  whether "
          "the segment crosses one of the rectangle's diagonals on the ground plane")
      .Static("TryGetIntersectPointV3",
              [](const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
                // Receives the crossing point, which the script gets as a second return value. For
                // a = (0,0,0), b = (2,0,2), c = (0,0,2), d = (2,0,0) the segments cross in their
                // middles and the script gets true and (1,0,1).
                Vector3 at;
                const bool crossed = MathUtils::TryGetIntersectPointV3(a, b, c, d, at);
                // Both values are returned in either case. Zero is also a valid crossing at the
                // origin, so a script has to test the boolean and not the vector.
                return std::make_tuple(crossed, at);
              },
                  "a, b, c, d -> boolean, Vector3  whether segment ab properly crosses segment cd in one plane, and "
                  "where (zero when not)")
      .Static("PointInPolygonV2", &MathUtils::PointInPolygonV2,
          "point, polygonPoints, pointLength [, isPolygonPointsAxisAlignment] -> boolean  whether a point lies in the "
          "polygon of the first pointLength points or on its edge (even-odd rule); false for pointLength <= 0")
      .Static("PointInPolygonV3", &MathUtils::PointInPolygonV3,
          "point, polygonPoints, pointLength [, isPolygonPointsAxisAlignment] -> boolean  the same test on x and z (y "
          "ignored)")
      .Static("IsPointOnSegment", &MathUtils::IsPointOnSegment,
          "px0, py0, px1, py1, px2, py2 -> boolean  whether point (px0, py0) lies on the segment from (px1, py1) to "
          "(px2, py2)")
      .Static("GetBezierPoint", &MathUtils::GetBezierPoint,
          "t, start, middle, end -> Vector3  the point at t of the quadratic Bezier curve");
}

}  // namespace GF::Utils
