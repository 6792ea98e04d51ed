// The battlefield from Lua: out values as second results, point sequences, callbacks into Lua.

#include <gmock/gmock.h>

#include "physics/physics_service.h"
#include "script_host/lua_host_fixture.h"

namespace {

// Runs Lua chunks against the bound battlefield types while physics worlds exist. The physics
// service is made after the host's set-up and dropped before its tear-down, so it lives wholly
// within the host's lifetime.
class BattlefieldLua : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    physics = std::make_unique<scenix::PhysicsService>();
    Launch("library");
  }
  void TearDown() override {
    physics.reset();
    LuaHostTest::TearDown();
  }
  // The chunk must `return` its value; without that there is nothing to convert to bool.
  bool True(const std::string& code) { return Eval(code).As<bool>(); }
  std::unique_ptr<scenix::PhysicsService> physics;
};

TEST_F(BattlefieldLua, MathUtilsGivesTheCrossingPointAsASecondResultAndTakesSequences) {
  // Names set without `local` outlive the chunk, so the later Eval calls can read them.
  Env().DoString(R"(
    local M = GF.Utils.MathUtils
    crossed, at = M.TryGetIntersectPointV3(Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(1, 0, -1), Vector3(1, 0, 3))
    inside = M.PointInPolygonV2(Vector2(1, 1), { Vector2(0, 0), Vector2(2, 0), Vector2(2, 2), Vector2(0, 2) }, 4, false)
  )");
  EXPECT_TRUE(True("return crossed and at == Vector3(1, 0, 0) and inside"));
  // The helpers behind them are not bound.
  EXPECT_TRUE(True("return not pcall(function() return GF.Utils.MathUtils.VectorCross end) and "
                   "not pcall(function() return GF.Utils.MathUtils.Abs end)"));
  // One point is claimed but the table is empty. The range error must arrive as a Lua error that
  // pcall can catch, with the parameter's name in its text.
  EXPECT_THAT(Eval("local ok, e = pcall(GF.Utils.MathUtils.PointInPolygonV2, Vector2.zero, {}, 1, false) return e")
                  .As<std::string>(),
              ::testing::HasSubstr("pointLength"));
}

TEST_F(BattlefieldLua, UnitsWalkToLuaCallbacksAndTriggersReachLuaFunctions) {
  // The unit has 1 to walk at speed 10, which takes 0.1 s. The bullet starts at x = -2 and covers
  // 20 * 0.4 s = 8, so it passes right through the target at the origin.
  Env().DoString(R"(
    arrived = 0
    unit = GameObject("Unit")
    move = unit:AddComponent(MoveRoot)
    move:SetAndMoveTo(Vector3(0, 0, 1), 10, function() arrived = arrived + 1 end)

    target = GameObject("Target")
    target:AddComponent(BoxCollider)
    hits = {}
    local forward = target:AddComponent(GF.CollisionUtils)
    forward:SetTriggerEnterCall(function(other) hits[#hits + 1] = other.gameObject.name end)
    bullet = GameObject("Bullet")
    bullet.transform.position = Vector3(-2, 0, 0)
    bullet:AddComponent(Rigidbody).isKinematic = true
    bullet:AddComponent(SphereCollider).isTrigger = true
    bullet:AddComponent(MoveRoot):SetDirectionAndSpeed(Vector3(1, 0, 0), 20)
  )");
  Frames(20, 0.02);
  // The frames go on well after the arrival, so a callback that repeated would count above 1.
  EXPECT_EQ(Eval("return arrived").As<int>(), 1);
  EXPECT_EQ(Eval("return #hits").As<int>(), 1);
  EXPECT_EQ(Eval("return hits[1]").As<std::string>(), "Bullet");
  EXPECT_TRUE(True("return unit:GetComponent('MoveRoot').moveType == 0"));
}

TEST_F(BattlefieldLua, HudStepsAndRecordsFromLua) {
  Env().DoString(R"(
    local bar = GameObject("Bar"):AddComponent(HUDLifebar)
    bar.hp = GameObject("Hp"):AddComponent(SpriteRenderer)
    bar.colorValue = { StructData(0, Color.red), StructData(0.3, Color.yellow), StructData(0.6, Color.green) }
    bar:OnHealthChanged(0.7)
    color = bar.hp.color
    steps = bar.colorValue.Length
    local text = GameObject("Text"):AddComponent(HUDCombatText)
    text.richLabel = text.gameObject:AddComponent(RichLabel)
    text.text = "-5"
    shown = text.text
  )");
  // 0.7 reaches the steps at 0, 0.3 and 0.6, and the highest one gives green.
  EXPECT_TRUE(True("return color == Color.green and steps == 3 and shown == '-5'"));
}

}  // namespace
