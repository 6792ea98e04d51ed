/*
 * Steps Lua tables from C++ through TableSequence, which calls the table's own MoveNext and Reset
 * and reads its Current field. One test walks a counter through its end and a reset, the other
 * checks that absent or failing functions arrive as LuaError. Each environment is declared before
 * its sequences, so it outlives them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lua_test_util.h"

namespace {

using gflua_test::Eval;
using ::testing::HasSubstr;

TEST(TableSequences, StepCurrentAndResetThroughTheTablesOwnFunctions) {
  gflua::Env env;
  // The functions are found through the metatable, not in the table itself. Current becomes 10, 20
  // and then 30, and the third step returns false because n is 3.
  gflua::TableSequence steps(Eval(env, R"(
    local Counter = {}
    Counter.__index = Counter
    function Counter:MoveNext() self.n = self.n + 1 self.Current = self.n * 10 return self.n <= 2 end
    function Counter:Reset() self.n = 0 self.Current = nil end
    return setmetatable({ n = 0 }, Counter)
  )")
                                 .As<gflua::Ref>());

  EXPECT_TRUE(steps.Current().IsNil());
  EXPECT_TRUE(steps.MoveNext());
  EXPECT_EQ(steps.Current().As<int>(), 10);
  EXPECT_TRUE(steps.MoveNext());
  EXPECT_FALSE(steps.MoveNext());
  steps.Reset();
  EXPECT_TRUE(steps.Current().IsNil());
  EXPECT_TRUE(steps.MoveNext());
  EXPECT_EQ(steps.Current().As<int>(), 10);
}

TEST(TableSequences, MissingFunctionsAndErrorsRaise) {
  gflua::Env env;
  gflua::TableSequence empty(Eval(env, "return {}").As<gflua::Ref>());
  try {
    empty.MoveNext();
    FAIL();
  } catch (const gflua::LuaError& e) {
    EXPECT_STREQ(e.what(), "no such function MoveNext");
  }
  try {
    empty.Reset();
    FAIL();
  } catch (const gflua::LuaError& e) {
    EXPECT_STREQ(e.what(), "no such function Reset");
  }
  gflua::TableSequence failing(Eval(env, "return { MoveNext = function() error('step failed') end }").As<gflua::Ref>());
  try {
    failing.MoveNext();
    FAIL();
  } catch (const gflua::LuaError& e) {
    EXPECT_THAT(e.what(), HasSubstr("step failed"));
  }
  // Three calls have raised by now, and none may leave a value on the Lua stack.
  EXPECT_EQ(lua_gettop(env.State()), gflua::Env::kBaseStackHeight);
}

}  // namespace
