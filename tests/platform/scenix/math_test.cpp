// Engine values: the equality rules and the operations whose edge cases the engine defines.

#include <gtest/gtest.h>

#include <cmath>

#include "scenix/math.h"

namespace {

using scenix::Bounds;
using scenix::Color;
using scenix::LayerMask;
using scenix::Quaternion;
using scenix::Ray;
using scenix::Vector2;
using scenix::Vector3;

// Each offset is added to a single component, so the squared distance is simply the offset
// squared: 9e-6 gives 8.1e-11, just under the limit, and 1.1e-5 gives 1.21e-10, just over it.
// Float rounding near 1 and 2 shifts these a little, so the cases keep clear of the exact
// threshold.
TEST(VectorEquality, IsApproximateBelowTheEnginesThreshold) {
  struct Case {
    float offset;
    bool equal;
  };
  // Equal when the squared distance is below 1e-5 squared (9.99999944e-11 as a float).
  for (const Case c : {Case{0.0f, true}, Case{1e-6f, true}, Case{9e-6f, true}, Case{1.1e-5f, false},
                       Case{1e-3f, false}}) {
    // Comparing the answer of == with c.equal lets one line cover both the equal and the unequal
    // cases.
    EXPECT_EQ(Vector3(1, 2, 3) == Vector3(1 + c.offset, 2, 3), c.equal) << c.offset;
    EXPECT_EQ(Vector2(1, 2) == Vector2(1, 2 + c.offset), c.equal) << c.offset;
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1) == Color(0.5f, 0.5f, 0.5f + c.offset, 1), c.equal) << c.offset;
  }
}

TEST(QuaternionEquality, UsesTheDotProductSoOppositeSignsDiffer) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
  // Turning by 0.01 degrees gives a dot product of cos(0.005°), about 1 - 4e-9, which passes. The
  // full degree on the next line gives cos(0.5°), about 1 - 3.8e-5, which falls below 1 - 1e-6.
  EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.01f));
  EXPECT_FALSE(q == Quaternion::Euler(10, 20, 31));
  EXPECT_FALSE(q == negated);  // the same rotation, but the engine compares by dot > 1 - 1e-6
  // The dot product here is -1, so Angle has to ignore its sign to report no turn between the two.
  EXPECT_FLOAT_EQ(Quaternion::Angle(q, negated), 0.0f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3);
}

TEST(VectorOperations, FollowTheEngine) {
  // EXPECT_EQ goes through the approximate ==, so this tells the zero vector from the unit vector
  // (1, 0, 0) that plain division by the length would give.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);  // too short to normalise
  EXPECT_TRUE(Vector3(3, 0, 4).normalized() == Vector3(0.6f, 0, 0.8f));
  EXPECT_FLOAT_EQ(Vector3(3, 0, 4).magnitude(), 5.0f);
  EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3::one, 2.0f), Vector3::one);  // clamped
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 2.0f), Vector3(2, 2, 2));
  EXPECT_NEAR(Vector3::Angle(Vector3::right, Vector3::forward), 90.0f, 1e-4);
  // A zero vector has no direction; the answer is 0 degrees, not a NaN from dividing by its
  // length.
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero, Vector3::forward), 0.0f);
  // The step of 3 is shorter than the distance of 10, so the point moves the full step. In the
  // next case the target is only 1 away, and the point stops on it without overshooting.
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 3), Vector3(3, 0, 0));
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {1, 0, 0}, 3), Vector3(1, 0, 0));
  EXPECT_EQ(Vector3::ClampMagnitude({0, 10, 0}, 2), Vector3(0, 2, 0));
  // The part along the normal is taken away: (1, 1, 0) minus 1 * (0, 1, 0) leaves (1, 0, 0).
  EXPECT_EQ(Vector3::ProjectOnPlane({1, 1, 0}, Vector3::up), Vector3(1, 0, 0));
  EXPECT_FLOAT_EQ(Vector2::Distance({0, 0}, {3, 4}), 5.0f);
  EXPECT_NEAR(Vector2::Angle(Vector2::right, Vector2::up), 90.0f, 1e-4);
}

TEST(QuaternionOperations, ComposeAndInvert) {
  const Quaternion q = Quaternion::Euler(20, 40, 60);
  EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity);
  EXPECT_TRUE(Quaternion::AngleAxis(90, Vector3::up) == Quaternion::Euler(0, 90, 0));
  // With no axis to turn around, the 45 degrees are dropped.
  EXPECT_TRUE(Quaternion::AngleAxis(45, Vector3::zero) == Quaternion::identity);
  const Quaternion turn = Quaternion::FromToRotation(Vector3::forward, Vector3::up);
  EXPECT_EQ(turn * Vector3::forward, Vector3::up);
  // Opposite vectors have a zero cross product and so no unique turning axis. The check looks at
  // where forward lands, not at which perpendicular axis was picked.
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::forward, Vector3::back);
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero) == Quaternion::identity);
  EXPECT_EQ(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);  // up parallel to the view
  // Halfway through a 90 degree turn is 45 degrees; RotateTowards below takes its step in degrees
  // instead, 30 of the 90.
  const Quaternion half = Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0, 90, 0), 0.5f);
  EXPECT_TRUE(half == Quaternion::Euler(0, 45, 0));
  EXPECT_TRUE(Quaternion::RotateTowards(Quaternion::identity, Quaternion::Euler(0, 90, 0), 30) ==
              Quaternion::Euler(0, 30, 0));
}

TEST(BoundsAndRays, ContainIntersectAndHit) {
  // Built from centre and size, so the box spans -1 to 1 on each axis. Its faces belong to it: the
  // corner (1, 1, 1) is inside and 1.01 is not.
  Bounds box({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(box.Contains({1, 1, 1}));
  EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
  // The other box spans 1 to 3 in x, so the two share only the face at x = 1, and touching counts
  // as intersecting. The next one starts at x = 2.5 and misses.
  EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
  EXPECT_FALSE(box.Intersects(Bounds({3, 0, 0}, {1, 1, 1})));
  // Only the face that has to move does: max x goes from 1 to 3 while the other five stay put.
  box.Encapsulate(Vector3{3, 0, 0});
  EXPECT_EQ(box.max(), Vector3(3, 1, 1));
  EXPECT_EQ(box.min(), Vector3(-1, -1, -1));

  float distance = -1;
  // The near face is at z = 9. The direction has length 5, yet the distance comes back as 9 units
  // and not as 1.8 direction lengths.
  EXPECT_TRUE(Bounds({0, 0, 10}, {2, 2, 2}).IntersectRay(Ray({0, 0, 0}, {0, 0, 5}), distance));
  EXPECT_FLOAT_EQ(distance, 9.0f);
  EXPECT_FALSE(Bounds({0, 5, 10}, {2, 2, 2}).IntersectRay(Ray({0, 0, 0}, Vector3::forward), distance));
  // The box lies on the ray's line but behind its origin, which is not a hit.
  EXPECT_FALSE(Bounds({0, 0, -10}, {2, 2, 2}).IntersectRay(Ray({0, 0, 0}, Vector3::forward), distance));
  // The direction is normalised, so 3 units along it lead from y = 1 to y = 4, not to 7.
  EXPECT_EQ(Ray({1, 1, 1}, {0, 2, 0}).GetPoint(3), Vector3(1, 4, 1));
}

TEST(LayerMasks, NameTheBuiltInLayersAndBuildMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  // Unknown names add no bit: layers 0 and 4 give 1 + 16 = 17, and "Nope" is left out.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Water", "Nope"}), (1 << 0) | (1 << 4));
  const LayerMask mask = 1 << 5;
  EXPECT_EQ(static_cast<int>(mask), 32);
}

}  // namespace
