#pragma once
// GF.Utils.MathUtils: plane and space geometry tests for battlefield rules (paths crossing walls and
// areas, where two segments meet, points in zone polygons, points on a quadratic curve). Every value is a
// single-precision float and every step is done in single precision; each tolerance is compared after
// widening the float to double, so results agree bit for bit with the game's other clients.

#include <vector>

#include "scenix/vector.h"

namespace GF::Utils {

class MathUtils {
 public:
  MathUtils() = delete;

  // Segment ab properly crosses segment cd: end points touching the other segment, or collinear
  // overlaps, do not count. Assumes the four points lie in one plane.
  static bool IsIntersectV3(const scenix::Vector3& a, const scenix::Vector3& b, const scenix::Vector3& c,
                            const scenix::Vector3& d);
  // The segment (on the y = 0 plane) crosses one of the rectangle's diagonals; the edges are not tested.
  static bool IsIntersectLineRect(float lineStartX, float lineStartZ, float lineEndX, float lineEndZ,
                                  float rectLeftX, float rectRightX, float rectUpZ, float rectDownZ);
  // Where ab crosses cd, when the four points are coplanar and the segments cross; zero otherwise.
  static bool TryGetIntersectPointV3(const scenix::Vector3& a, const scenix::Vector3& b, const scenix::Vector3& c,
                                     const scenix::Vector3& d, scenix::Vector3& intersectPos);
  // Inside or on the boundary of the polygon of the first pointLength points (even-odd rule). With
  // axis alignment only horizontal and vertical edges get the on-edge test. Throws std::out_of_range
  // when the array is empty or shorter than pointLength.
  static bool PointInPolygonV2(const scenix::Vector2& point, const std::vector<scenix::Vector2>& polygonPoints,
                               int pointLength, bool isPolygonPointsAxisAlignment);
  // The same on x and z; y is ignored.
  static bool PointInPolygonV3(const scenix::Vector3& point, const std::vector<scenix::Vector3>& polygonPoints,
                               int pointLength, bool isPolygonPointsAxisAlignment);
  // Point (px0, py0) lies on the segment (px1, py1)-(px2, py2).
  static bool IsPointOnSegment(float px0, float py0, float px1, float py1, float px2, float py2);
  // (1 - t)^2 start + 2 t (1 - t) middle + t^2 end; t is not clamped.
  static scenix::Vector3 GetBezierPoint(float t, const scenix::Vector3& start, const scenix::Vector3& middle,
                                        const scenix::Vector3& end);

  // Internal helpers, kept for the exact arithmetic above (not offered to the scripts).
  static float VectorCross(float px0, float py0, float px1, float py1, float px2, float py2);
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static float Abs(float a) { return a > 0 ? a : -a; }
};

}  // namespace GF::Utils
