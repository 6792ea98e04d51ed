// Geometry tests of the battlefield rules, on the cases where single precision and strict tests matter.

#include "battlefield/math_utils.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using GF::Utils::MathUtils;
using scenix::Vector2;
using scenix::Vector3;

// Segment ab against segment cd. The cases lie in the plane y = 0, and `what` names the failing
// one in the output.
struct SegmentCase {
  const char* what;
  Vector3 a, b, c, d;
  bool crosses;
};

class SegmentCrossing : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentCrossing, OnlyProperCrossingsCount) {
  const SegmentCase& c = GetParam();
  EXPECT_EQ(MathUtils::IsIntersectV3(c.a, c.b, c.c, c.d), c.crosses) << c.what;
}

// In the case that is too short, ab is 1 long and cd 0.0009, so |n|^2 is 8.1e-7 and falls below
// the limit. The next case has 0.02, which gives 4e-4 and counts as a crossing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentCrossing,
    ::testing::Values(SegmentCase{"an X", {-1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, true},
                      SegmentCase{"meeting at an end point", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 1}, false},
                      SegmentCase{"an end point on the other", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 0, 1}, false},
                      SegmentCase{"collinear overlap", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, false},
                      SegmentCase{"parallel", {0, 0, 0}, {2, 0, 0}, {0, 0, 1}, {2, 0, 1}, false},
                      SegmentCase{"boxes apart", {0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {3, 0, 1}, false},
                      // Crossing, but |n|^2 is below 1e-6: treated as parallel.
                      SegmentCase{"too short to tell", {0, 0, 0}, {1, 0, 0}, {0.5f, 0, -0.00045f},
                                  {0.5f, 0, 0.00045f}, false},
                      SegmentCase{"short crossing", {0, 0, 0}, {1, 0, 0}, {0.5f, 0, -0.01f}, {0.5f, 0, 0.01f},
                                  true}));

// The rectangle is given by two opposite corners, (-1, 1) and (1, -1). The vertical segment at x =
// 0.5 stays between the diagonals, which pass there at y = 0.5 and -0.5. The last segment meets a
// diagonal only at its end point (1, 1), and touching is not crossing.
TEST(MathUtils, LineRectTestsTheDiagonalsOnly) {
  // Through the middle from edge to edge.
  EXPECT_TRUE(MathUtils::IsIntersectLineRect(-2, 0, 2, 0, -1, 1, 1, -1));
  // Wholly inside, away from both diagonals.
  EXPECT_FALSE(MathUtils::IsIntersectLineRect(0.5f, 0.1f, 0.5f, 0.3f, -1, 1, 1, -1));
  // Cutting a corner only.
  EXPECT_FALSE(MathUtils::IsIntersectLineRect(0.8f, 1.2f, 1.2f, 0.8f, -1, 1, 1, -1));
}

TEST(MathUtils, IntersectionPointsAreOnAb) {
  // Filled with 9s so that an out value left unwritten could not pass for a result.
  Vector3 at{9, 9, 9};
  ASSERT_TRUE(MathUtils::TryGetIntersectPointV3({0, 0, 0}, {4, 0, 0}, {1, 0, -1}, {1, 0, 3}, at));
  EXPECT_EQ(at, Vector3(1, 0, 0));
  // Skew segments: not coplanar, and the point is zeroed.
  EXPECT_FALSE(MathUtils::TryGetIntersectPointV3({0, 0, 0}, {4, 0, 0}, {1, 1, -1}, {1, 2, 3}, at));
  EXPECT_EQ(at, Vector3::zero);
  // Coplanar but only touching.
  at = {9, 9, 9};
  // The segments share the point (1, 0, 0), yet no point is reported: a failed call leaves zero,
  // not the touching point.
  EXPECT_FALSE(MathUtils::TryGetIntersectPointV3({0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 1}, at));
  EXPECT_EQ(at, Vector3::zero);
}

const std::vector<Vector2> kSquare{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
// Its bounding box is the same as the square's, so the corners of that box are inside the box but
// outside the shape.
const std::vector<Vector2> kDiamond{{2, 0}, {4, 2}, {2, 4}, {0, 2}};

// `length` says how many leading points of `polygon` form the shape. The pointer refers to a
// constant at namespace scope, which must outlive the registered cases.
struct PolygonCase {
  const char* what;
  Vector2 point;
  const std::vector<Vector2>* polygon;
  int length;
  bool axisAligned;
  bool inside;
};

class PolygonTest : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonTest, InsideOrOnTheBoundary) {
  const PolygonCase& c = GetParam();
  EXPECT_EQ(MathUtils::PointInPolygonV2(c.point, *c.polygon, c.length, c.axisAligned), c.inside) << c.what;
  // The 3D form reads z where the 2D one reads y, and ignores y.
  std::vector<Vector3> flat;
  // The heights 7 and -3 differ, so a test that took y into account would fail.
  for (const Vector2& p : *c.polygon) flat.push_back({p.x, 7, p.y});
  EXPECT_EQ(MathUtils::PointInPolygonV3({c.point.x, -3, c.point.y}, flat, c.length, c.axisAligned), c.inside)
      << c.what;
}

// The closing edge from the last point to the first has no length here and must not change the
// answer.
const std::vector<Vector2> kSquareClosed{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}};

// At x = 4.0009 the point is outside the bounding box, and being close to a vertex does not help
// it. With length 3 the shape is the triangle below the line y = x, so (3, 3.5) is outside
// although the full square contains it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonTest,
    ::testing::Values(PolygonCase{"centre", {2, 2}, &kSquare, 4, false, true},
                      PolygonCase{"outside the box", {5, 2}, &kSquare, 4, false, false},
                      PolygonCase{"on a vertex", {4, 4}, &kSquare, 4, false, true},
                      PolygonCase{"within 0.001 of a vertex", {4.0009f, 3.9995f}, &kSquare, 4, false, false},
                      PolygonCase{"near a vertex inside the box", {3.9995f, 3.9995f}, &kSquare, 4, false, true},
                      PolygonCase{"on an edge", {4, 2}, &kSquare, 4, true, true},
                      PolygonCase{"on the box, outside the diamond", {0, 0}, &kDiamond, 4, false, false},
                      PolygonCase{"on a slanted edge", {3, 1}, &kDiamond, 4, false, true},
                      // Axis alignment skips the on-edge test of slanted edges: the crossing test decides.
                      PolygonCase{"on a slanted edge, axis aligned", {3, 1}, &kDiamond, 4, true, false},
                      PolygonCase{"first point repeated at the end", {2, 2}, &kSquareClosed, 5, false, true},
                      PolygonCase{"first point repeated, outside", {4.5f, 2}, &kSquareClosed, 5, false, false},
                      PolygonCase{"length 0", {0, 0}, &kSquare, 0, false, false},
                      PolygonCase{"a triangle of the first three", {3, 3.5f}, &kSquare, 3, false, false}));

TEST(MathUtils, PolygonCountsOutsideTheArrayAreErrors) {
  EXPECT_THROW(MathUtils::PointInPolygonV2({0, 0}, {}, 1, false), std::out_of_range);
  // Length 0 is an error on an empty array but gives a plain false on a filled one, as in the
  // cases above.
  EXPECT_THROW(MathUtils::PointInPolygonV2({0, 0}, {}, 0, false), std::out_of_range);
  EXPECT_THROW(MathUtils::PointInPolygonV2({0, 0}, kSquare, 5, false), std::out_of_range);
}

TEST(MathUtils, PointsOnSegmentsToleranceIsOnTheCross) {
  EXPECT_TRUE(MathUtils::IsPointOnSegment(1, 1, 0, 0, 2, 2));
  EXPECT_TRUE(MathUtils::IsPointOnSegment(0, 0, 0, 0, 2, 2));
  // On the same line but past the end, so a zero cross product alone is not enough.
  EXPECT_FALSE(MathUtils::IsPointOnSegment(3, 3, 0, 0, 2, 2));
  // The same offset passes on a short segment and fails on a long one.
  EXPECT_TRUE(MathUtils::IsPointOnSegment(0.5f, 0.5004f, 0, 0, 1, 1));
  // The cross product grows with the segment: 0.5 - 0.5004 gives -0.0004 for (1, 1), but -0.004
  // for (10, 10), which exceeds the tolerance.
  EXPECT_FALSE(MathUtils::IsPointOnSegment(0.5f, 0.5004f, 0, 0, 10, 10));
}

TEST(MathUtils, BezierPointsAreUnclamped) {
  const Vector3 s{0, 0, 0}, m{1, 2, 0}, e{2, 0, 0};
  EXPECT_EQ(MathUtils::GetBezierPoint(0, s, m, e), s);
  EXPECT_EQ(MathUtils::GetBezierPoint(1, s, m, e), e);
  EXPECT_EQ(MathUtils::GetBezierPoint(0.5f, s, m, e), s * 0.25f + m * 0.5f + e * 0.25f);
  // At t = 2 the weights are 1, -4 and 4, so x = -4 + 8 = 4 and y = -8.
  EXPECT_EQ(MathUtils::GetBezierPoint(2, s, m, e), Vector3(4, -8, 0));
}

}  // namespace
