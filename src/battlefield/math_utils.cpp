/*
 * Answers yes-or-no questions about segments and polygons and computes meeting and curve points,
 * without any stored state. The segment methods share SegmentsCross, which runs its cheap
 * rejections before the side tests. The two polygon methods flatten their points to PlanePoint and
 * run one template, so 2D and 3D input follow the same arithmetic.
 */
#include "battlefield/math_utils.h"

#include <stdexcept>
#include <string>

namespace GF::Utils {
namespace {

using scenix::Vector2;
using scenix::Vector3;

// Compared with a squared cross product length and with a triple product, so it is not a distance.
constexpr double kParallel = 1e-6;
constexpr double kTolerance = 0.001;

bool BoxesApartOnAxis(float a, float b, float c, float d) {
  return MathUtils::Min(a, b) > MathUtils::Max(c, d) || MathUtils::Max(a, b) < MathUtils::Min(c, d);
}

// Steps 1 to 4 of the crossing test: parallel, bounding boxes, then the two strict side tests.
bool SegmentsCross(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
  // A segment of zero length gives a zero cross product too, so it is rejected along with parallel
  // ones.
  const Vector3 n = Vector3::Cross(b - a, d - c);
  if (n.sqrMagnitude() <= kParallel) return false;
  if (BoxesApartOnAxis(a.x, b.x, c.x, d.x) || BoxesApartOnAxis(a.y, b.y, c.y, d.y) ||
      BoxesApartOnAxis(a.z, b.z, c.z, d.z))
    return false;
  // Positive only when c and d lie on opposite sides of ab. For a=(0,0,0), b=(2,0,2), c=(0,0,2),
  // d=(2,0,0) both cross products have y = 4, giving 16. The next line asks the same of a and b
  // against cd.
  if (!(Vector3::Dot(Vector3::Cross(c - a, b - a), Vector3::Cross(b - a, d - a)) > 0)) return false;
  return Vector3::Dot(Vector3::Cross(a - c, d - c), Vector3::Cross(d - c, b - c)) > 0;
}

// A polygon point seen on the test plane: (x, y) of a 2D point, (x, z) of a 3D one.
struct PlanePoint {
  float x, y;
};
PlanePoint OnPlane(const Vector2& p) { return {p.x, p.y}; }
PlanePoint OnPlane(const Vector3& p) { return {p.x, p.z}; }

bool Near(float a, float b) { return MathUtils::Abs(a - b) < kTolerance; }
bool Between(float v, float a, float b) { return (v >= a && v <= b) || (v >= b && v <= a); }

bool OnEdge(const PlanePoint& p, const PlanePoint& p1, const PlanePoint& p2, bool axisAligned) {
  if (axisAligned) {
    if (Near(p2.y, p1.y) && Near(p.y, p1.y) && Between(p.x, p1.x, p2.x)) return true;
    return Near(p2.x, p1.x) && Near(p.x, p1.x) && Between(p.y, p1.y, p2.y);
  }
  // The cross product is edge length times distance from the line, so an edge of length 10 accepts
  // points within 0.0001 of it.
  const float c = (p1.x - p.x) * (p2.y - p.y) - (p1.y - p.y) * (p2.x - p.x);
  return MathUtils::Abs(c) < kTolerance && (p.x - p1.x) * (p.x - p2.x) <= 0 && (p.y - p1.y) * (p.y - p2.y) <= 0;
}

template <class V>
bool PointInPolygon(const PlanePoint& p, const std::vector<V>& points, int length, bool axisAligned) {
  // Point 0 is read before the length is tested, as the game's other clients do.
  if (points.empty() || static_cast<std::size_t>(length > 0 ? length : 0) > points.size())
    throw std::out_of_range("PointInPolygon: pointLength " + std::to_string(length) + " with " +
                            std::to_string(points.size()) + " points");
  PlanePoint low = OnPlane(points[0]);
  PlanePoint high = low;
  for (int i = 1; i < length; ++i) {
    const PlanePoint q = OnPlane(points[static_cast<std::size_t>(i)]);
    low = {MathUtils::Min(low.x, q.x), MathUtils::Min(low.y, q.y)};
    high = {MathUtils::Max(high.x, q.x), MathUtils::Max(high.y, q.y)};
  }
  // With length 0, a point equal to point 0 would pass the bounds, hence the extra length test.
  if (p.y > high.y || p.y < low.y || p.x > high.x || p.x < low.x || length <= 0) return false;
  for (int i = 0; i < length; ++i) {
    const PlanePoint q = OnPlane(points[static_cast<std::size_t>(i)]);
    if (Near(q.x, p.x) && Near(q.y, p.y)) return true;
  }
  bool inside = false;
  for (int k = 0; k < length; ++k) {
    const PlanePoint p1 = OnPlane(points[static_cast<std::size_t>(k)]);
    const PlanePoint p2 = OnPlane(points[static_cast<std::size_t>((k + 1) % length)]);
    if (OnEdge(p, p1, p2, axisAligned)) return true;
    // The first condition holds only when p1.y and p2.y differ, which keeps the division valid,
    // and it counts a vertex shared by two edges consistently. In the square (0,0), (4,0), (4,4),
    // (0,4) the point (1,2) toggles only on the edge at x = 4, so it is inside.
    if ((p.y < p1.y) != (p.y < p2.y) && p.x < p2.x + (p1.x - p2.x) * (p.y - p2.y) / (p1.y - p2.y)) inside = !inside;
  }
  return inside;
}

}  // namespace

bool MathUtils::IsIntersectV3(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
  return SegmentsCross(a, b, c, d);
}

bool MathUtils::IsIntersectLineRect(float lineStartX, float lineStartZ, float lineEndX, float lineEndZ,
                                    float rectLeftX, float rectRightX, float rectUpZ, float rectDownZ) {
  const Vector3 start(lineStartX, 0, lineStartZ);
  const Vector3 end(lineEndX, 0, lineEndZ);
  // Both diagonals are needed for a line running along one of them: it is parallel to that one and
  // is caught by the other.
  return IsIntersectV3({rectLeftX, 0, rectDownZ}, {rectRightX, 0, rectUpZ}, start, end) ||
         IsIntersectV3({rectLeftX, 0, rectUpZ}, {rectRightX, 0, rectDownZ}, start, end);
}

bool MathUtils::TryGetIntersectPointV3(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                                       Vector3& intersectPos) {
  intersectPos = Vector3::zero;
  const Vector3 m = Vector3::Cross(a - c, d - c);
  if (Abs(Vector3::Dot(b - a, m)) > kParallel) return false;
  if (!SegmentsCross(a, b, c, d)) return false;
  const Vector3 k = Vector3::Cross(d - c, b - a);
  // Since a + (b - a) * s must lie on cd, m equals k * s, and projecting m on k gives s.
  // SegmentsCross has already ruled out a zero k. For (0,0,0)-(2,0,2) and (0,0,2)-(2,0,0), m.y =
  // -4 and k.y = -8, so s = 32 / 64 = 0.5 and the point is (1,0,1).
  const float s = Vector3::Dot(m, k) / k.sqrMagnitude();
  intersectPos = a + (b - a) * s;
  return true;
}

bool MathUtils::PointInPolygonV2(const Vector2& point, const std::vector<Vector2>& polygonPoints, int pointLength,
                                 bool isPolygonPointsAxisAlignment) {
  return PointInPolygon(OnPlane(point), polygonPoints, pointLength, isPolygonPointsAxisAlignment);
}

bool MathUtils::PointInPolygonV3(const Vector3& point, const std::vector<Vector3>& polygonPoints, int pointLength,
                                 bool isPolygonPointsAxisAlignment) {
  return PointInPolygon(OnPlane(point), polygonPoints, pointLength, isPolygonPointsAxisAlignment);
}

float MathUtils::VectorCross(float px0, float py0, float px1, float py1, float px2, float py2) {
  return (px1 - px0) * (py2 - py0) - (py1 - py0) * (px2 - px0);
}

bool MathUtils::IsPointOnSegment(float px0, float py0, float px1, float py1, float px2, float py2) {
  return Abs(VectorCross(px0, py0, px1, py1, px2, py2)) < kTolerance && (px0 - px1) * (px0 - px2) <= 0 &&
         (py0 - py1) * (py0 - py2) <= 0;
}

// The three weights sum to 1 for any t; at t = 0.5 they are 0.25, 0.5 and 0.25.
Vector3 MathUtils::GetBezierPoint(float t, const Vector3& start, const Vector3& middle, const Vector3& end) {
  const float u = 1 - t;
  return start * (u * u) + middle * (2 * t * u) + end * (t * t);
}

}  // namespace GF::Utils
