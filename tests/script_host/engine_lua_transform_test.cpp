// Rotations and the transform's pose, movement and siblings from Lua, each checked against what the
// engine computes: a table of chunks that return true when the script saw the right thing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lua_host_fixture.h"

namespace {

using ::testing::HasSubstr;

class TransformsFromLua : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    Launch("library");
    // near allows for rounding left by the rotation math. fresh builds a new parent and child on
    // each call, so a chunk that moves them does not disturb the next one; a chunk that takes only
    // one result gets the parent.
    Env().DoString(R"(
      function near(a, b) return (a - b):Magnitude() < 1e-4 end
      function fresh()
        local parent = GameObject("parent").transform
        local child = GameObject("child").transform
        child:SetParent(parent, false)
        return parent, child
      end
    )");
  }
};

// Vector results go through near, while quaternions are compared with ==, as where halfway from 0
// to 90 degrees has to equal Euler(0, 45, 0). Quaternion (0, 0, 0, 2) has length 2, so normalizing
// gives w = 2 / 2 = 1.
TEST_F(TransformsFromLua, RotationsAreValuesWithTheEnginesMath) {
  const char* const kCases[] = {
      "return Quaternion.identity == Quaternion(0, 0, 0, 1)",
      "return near(Quaternion.Euler(0, 90, 0) * Vector3.forward, Vector3.right)",
      "return near(Quaternion.AngleAxis(90, Vector3.up) * Vector3.forward, Vector3.right)",
      "return Quaternion.Euler(Vector3(0, 90, 0)) == Quaternion.AngleAxis(90, Vector3.up)",
      "return near(Quaternion.Euler(10, 20, 30).eulerAngles, Vector3(10, 20, 30))",
      "local q = Quaternion.Euler(0, 30, 0) return near((q * Quaternion.Inverse(q)) * Vector3.forward, Vector3.forward)",
      "return math.abs(Quaternion.Angle(Quaternion.identity, Quaternion.Euler(0, 90, 0)) - 90) < 1e-3",
      "return near(Quaternion.LookRotation(Vector3.right) * Vector3.forward, Vector3.right)",
      "return Quaternion.Slerp(Quaternion.identity, Quaternion.Euler(0, 90, 0), 0.5) == Quaternion.Euler(0, 45, 0)",
      "local q = Quaternion(0, 0, 0, 2).normalized return q.w == 1",
      "return tostring(Quaternion.identity) == '(0.00000, 0.00000, 0.00000, 1.00000)'",
  };
  for (const char* code : kCases) EXPECT_TRUE(Eval(code).As<bool>()) << code;
  // The error comes from overload selection, and it lists the Lua types that were passed.
  EXPECT_THAT(ErrorFrom([&] { Env().DoString("Quaternion.Euler('x', 0, 0)"); }), HasSubstr("no overload of 'Quaternion.Euler' takes (string, number, number)"));
}

// Several chunks depend on the order of their steps. In the Translate one the parent moves 2 along
// Z, turns 90 degrees so that its forward is +X, then moves 1 along that, ending at (1, 0, 2);
// without the turn it would end at (0, 0, 3). In the scale one a local x of 1 under a parent
// scaled by 2 lands at 2.
TEST_F(TransformsFromLua, PoseMovementAndSiblings) {
  const char* const kCases[] = {
      "local p, c = fresh() p.rotation = Quaternion.Euler(0, 90, 0) c.localPosition = Vector3(0, 0, 1) "
      "return near(c.position, Vector3(1, 0, 0)) and near(c.forward, Vector3.right)",
      "local p, c = fresh() p.localScale = Vector3(2, 2, 2) c.localPosition = Vector3(1, 0, 0) "
      "return near(c.position, Vector3(2, 0, 0)) and near(c.lossyScale, Vector3(2, 2, 2))",
      "local p, c = fresh() c.localEulerAngles = Vector3(0, 0, 90) return near(c.up, Vector3(-1, 0, 0))",
      "local p = fresh() p:Translate(Vector3(0, 0, 2)) p:Rotate(Vector3(0, 90, 0)) p:Translate(Vector3(0, 0, 1)) "
      "return near(p.position, Vector3(1, 0, 2))",
      "local p = fresh() p:Rotate(Vector3.up, 90, Space.World) return near(p.eulerAngles, Vector3(0, 90, 0))",
      "local p = fresh() p:LookAt(Vector3(5, 0, 0)) return near(p.forward, Vector3.right)",
      "local p, c = fresh() c.localPosition = Vector3(0, 0, 3) p:LookAt(c) return near(p.forward, Vector3.forward)",
      "local p = fresh() p.position = Vector3(1, 1, 1) return near(p:InverseTransformPoint(p:TransformPoint(Vector3(3, 4, 5))), Vector3(3, 4, 5))",
      "local p, c = fresh() return c.root == p and c:IsChildOf(p) and not p:IsChildOf(c)",
      "local p, a = fresh() local b = GameObject('b').transform b:SetParent(p) "
      "b:SetAsFirstSibling() return b:GetSiblingIndex() == 0 and a:GetSiblingIndex() == 1 and p:GetChild(0) == b",
      "local p = fresh() p:SetPositionAndRotation(Vector3(1, 2, 3), Quaternion.Euler(0, 180, 0)) "
      "return near(p.position, Vector3(1, 2, 3)) and near(p.forward, Vector3.back)",
      "local p = fresh() local r = p.rotation r.w = 0 return p.rotation == Quaternion.identity",
  };
  // The last chunk changes a copy of the rotation, so the transform has to keep the identity.
  for (const char* code : kCases) EXPECT_TRUE(Eval(code).As<bool>()) << code;
  // Calling a method on fresh() uses its first result, the parent; nil matches neither the point
  // nor the transform form of LookAt.
  EXPECT_THAT(ErrorFrom([&] { Env().DoString("fresh():LookAt(nil)"); }),
              HasSubstr("no overload of 'Transform.LookAt' takes (nil)"));
}

}  // namespace
