// Tweens made from Lua: the Transform shortcuts, chained settings, callbacks and killing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lua_host_fixture.h"

namespace {

class TweensFromLua : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    Launch("library");
  }
  bool True(const std::string& code) { return Eval(code).As<bool>(); }
};

TEST_F(TweensFromLua, ShortcutsMoveTheTransformAndCallBackOnce) {
  // Linear easing makes the position follow the elapsed time directly, which the halfway check
  // relies on.
  Env().DoString(R"(
    mover = GameObject("mover").transform
    completed, killed = 0, 0
    move = mover:DOMove(Vector3(2, 0, 0), 1):SetEase(tween.Ease.Linear)
      :OnComplete(function() completed = completed + 1 end):OnKill(function() killed = killed + 1 end)
    lifter = GameObject("lifter").transform
    lift = lifter:DOMoveY(4, 1)
  )");
  Frames(2, 0.25);  // the first step reads the start values and advances too
  // Two steps of 0.25 s are half of the 1 s tween, so x is half of 2.
  EXPECT_TRUE(True("return math.abs(mover.position.x - 1) < 1e-4 and move:IsActive() and completed == 0"));
  Frames(2, 0.25);
  // At 1 s the tween completes and is killed with it, so both counters read 1 and no tween stays
  // active.
  EXPECT_TRUE(True("return mover.position == Vector3(2, 0, 0) and move:IsComplete() and not move:IsActive()"));
  EXPECT_TRUE(True("return completed == 1 and killed == 1 and lifter.position.y == 4"));
  EXPECT_TRUE(True("return tween.TweenManager.ActiveCount() == 0"));
}

TEST_F(TweensFromLua, KillingEndsTweensWithOrWithoutCompleting) {
  Env().DoString(R"(
    a = GameObject("a").transform
    b = GameObject("b").transform
    done = {}
    ta = a:DOMoveX(10, 5):OnComplete(function() done.a = true end)
    tb = b:DOMoveZ(-3, 5):OnComplete(function() done.b = true end)
  )");
  Frames(1, 0.1);
  // DOKill answers how many tweens it ended and leaves the object short of the target, without
  // running OnComplete.
  EXPECT_TRUE(True("return a:DOKill() == 1 and not ta:IsActive() and done.a == nil and a.position.x < 10"));
  // Kill(true) takes the object to the end value and runs OnComplete.
  EXPECT_TRUE(True("tb:Kill(true) return done.b and b.position.z == -3"));
  // KillAll gives 1 because ta and tb have already ended, leaving only t.
  EXPECT_TRUE(True("local t = a:DOMove(Vector3.one, 1) return tween.TweenManager.KillAll() == 1 and not t:IsActive()"));
}

}  // namespace
