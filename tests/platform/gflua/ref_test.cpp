/*
 * Tests host references to Lua values: how long they keep a value alive, table access, function
 * calls and conversion of plain values. Copies of a reference share one slot, which is queued when
 * the last copy goes and freed on the next tick. Several tests also compare the height of the Lua
 * stack with its base, since a failed call must leave nothing behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lua_test_util.h"

namespace {

using gflua_test::Eval;
using ::testing::HasSubstr;

// Lua keeps a weak view of `t` so the tests see when nothing holds the table any more.
bool Collected(gflua::Env& env) {
  // Weak entries are cleared when the collector runs, so without a full collection a dead table
  // could still be visible in watch.
  env.FullGc();
  return Eval(env, "return watch[1] == nil").As<bool>();
}

TEST(RefLifetime, SlotIsReleasedByTheTickAfterTheLastCopyGoes) {
  gflua::Env env;
  // Values in watch are weak and t ends with the chunk, so held is the one strong name. The host
  // takes its reference and then clears that name.
  env.DoString("watch = setmetatable({}, { __mode = 'v' }) local t = {} watch[1] = t held = t");
  // The optional lets the test destroy this first reference at a chosen moment, before the scope
  // ends.
  auto ref = std::make_optional(env.GetGlobal<gflua::Ref>("held"));
  env.DoString("held = nil");
  gflua::Ref copy = *ref;
  ref.reset();
  EXPECT_EQ(env.PendingReleaseCount(), 0u) << "a copy still shares the slot";
  EXPECT_FALSE(Collected(env));

  // Assigning an empty reference drops the last copy. The slot is then only queued for release,
  // and the table stays alive until Tick.
  copy = gflua::Ref();
  EXPECT_EQ(env.PendingReleaseCount(), 1u);
  EXPECT_FALSE(Collected(env)) << "the slot stays until the tick";
  env.Tick();
  EXPECT_EQ(env.PendingReleaseCount(), 0u);
  EXPECT_TRUE(Collected(env));
}

TEST(RefLifetime, DisposedEnvironmentMakesEveryUseRaise) {
  // Held by pointer so that the environment can be destroyed while the references to it still
  // exist.
  auto env = std::make_unique<gflua::Env>();
  gflua::Ref table = env->DoString("return { x = 1 }").at(0).As<gflua::Ref>();
  gflua::Ref function = env->DoString("return function() return 1 end").at(0).As<gflua::Ref>();
  gflua::Value value = env->DoString("return {}").at(0);
  ASSERT_TRUE(env->Dispose());

  EXPECT_TRUE(table.IsDisposed());
  EXPECT_TRUE(function.IsDisposed());
  // An empty reference never belonged to an environment, so it does not count as disposed.
  EXPECT_FALSE(gflua::Ref().IsDisposed());
  try {
    table.Get<int>("x");
    FAIL();
  } catch (const gflua::LuaError& e) {
    // Caught as LuaError, so host code that handles script errors also handles use after disposal.
    EXPECT_THAT(e.what(), HasSubstr("disposed environment"));
  }
  EXPECT_THROW(function.Call<int>(), gflua::DisposedError);
  EXPECT_THROW(table.Set("x", 2), gflua::DisposedError);
  EXPECT_THROW(value.As<gflua::Ref>().Pairs(), gflua::DisposedError);
  EXPECT_THROW(table.Type(), gflua::DisposedError);
  env.reset();
  EXPECT_TRUE(table.IsDisposed()) << "the shared state outlives the Env object";
}

TEST(RefTables, FieldsIndexesLengthAndPairs) {
  gflua::Env env;
  gflua::Ref t = Eval(env, "return { name = 'hero', level = 3, 10, 20, 30 }").As<gflua::Ref>();
  EXPECT_TRUE(t.IsTable());
  EXPECT_EQ(t.Get<std::string>("name"), "hero");
  // Host access follows Lua's own counting from one, so index 2 of 10, 20, 30 is 20.
  EXPECT_EQ(t.Get<int>(2), 20);
  // Length covers the sequence part; the named fields do not add to it.
  EXPECT_EQ(t.Length(), 3u);
  EXPECT_TRUE(t.Get("absent").IsNil());
  EXPECT_EQ(t.Get<std::optional<int>>("absent"), std::nullopt);

  t.Set("level", 4);
  t.Set(4, std::string("forty"));
  t.Set("child", Eval(env, "return { deep = true }").As<gflua::Ref>());
  // The global is the same table, not a copy, so the script sees the fields the host has just set.
  env.SetGlobal("t", t);
  EXPECT_EQ(Eval(env, "return t.level .. t[4] .. tostring(t.child.deep)").As<std::string>(), "4fortytrue");

  std::map<std::string, std::string> seen;
  for (auto& [key, value] : t.Pairs()) {
    if (key.Type() == LUA_TSTRING) seen[key.As<std::string>()] = std::to_string(value.Type());
  }
  // Integer keys are skipped above, which leaves name, level and child.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen["name"], std::to_string(LUA_TSTRING));
  EXPECT_EQ(seen["child"], std::to_string(LUA_TTABLE));

  try {
    t.Get<int>("name");
    FAIL();
  } catch (const gflua::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "field 'name': number expected, got string");
  }
}

TEST(RefTables, AccessHonoursMetatablesAndTheirErrorsArrive) {
  gflua::Env env;
  gflua::Ref instance = Eval(env, R"(
    local Class = { kind = 'class field' }
    Class.__index = Class
    local strict = setmetatable({}, { __newindex = function() error('read-only table') end })
    return setmetatable({ strict = strict }, Class)
  )")
                            .As<gflua::Ref>();
  // kind is not stored in the instance itself; it is found through __index, so the read cannot be
  // a raw one.
  EXPECT_EQ(instance.Get<std::string>("kind"), "class field");
  gflua::Ref strict = instance.Get<gflua::Ref>("strict");
  try {
    // The error is raised by the __newindex function in the middle of a host write and has to come
    // out as a C++ exception.
    strict.Set("x", 1);
    FAIL();
  } catch (const gflua::LuaError& e) {
    EXPECT_THAT(e.what(), HasSubstr("read-only table"));
  }
  EXPECT_EQ(lua_gettop(env.State()), gflua::Env::kBaseStackHeight) << "failed calls leave the stack as they found it";
}

// Calls from the host's own loop use the handler kept at the bottom of the stack; calls from inside a
// bound function push their own. Both report the traceback, and neither touches what the host holds.
TEST(RefCalls, ErrorsCarryTheTracebackFromTheLoopAndFromInsideABinding) {
  gflua::Env env;
  gflua::Ref fail = Eval(env, "return function(x) error('failed with ' .. tostring(x)) end").As<gflua::Ref>();
  lua_State* L = env.State();
  // Stays on the stack through both rounds. A call that pops one value too many or too few shows
  // up in the height or in the top value checked below.
  lua_pushliteral(L, "held by the host");
  for (const bool nested : {false, true}) {
    std::string message;
    if (nested) {
      // Makes the failing call from a host function that Lua is running. The exception is caught
      // inside and returned as text, so it does not cross the Lua frames.
      env.SetGlobal("CallFail", std::function<std::string()>([&fail] {
                      try {
                        fail.Call(2);
                      } catch (const gflua::LuaError& e) {
                        return std::string(e.what());
                      }
                      return std::string();
                    }));
      message = Eval(env, "return CallFail()").As<std::string>();
    } else {
      try {
        fail.Call(1);
      } catch (const gflua::LuaError& e) {
        message = e.what();
      }
    }
    EXPECT_THAT(message, HasSubstr(nested ? "failed with 2" : "failed with 1"));
    EXPECT_THAT(message, HasSubstr("stack traceback"));
    // The extra 1 is the string held by the host.
    ASSERT_EQ(lua_gettop(L), gflua::Env::kBaseStackHeight + 1) << (nested ? "nested" : "from the loop");
    EXPECT_STREQ(lua_tostring(L, -1), "held by the host");
  }
  lua_pop(L, 1);
}

TEST(RefCalls, TypedResultsSeveralResultsAndSpreadArguments) {
  gflua::Env env;
  // Returns the sum, then the number of extra arguments, then those arguments, so one function
  // shows typed, multiple and spread results.
  gflua::Ref f = Eval(env, "return function(a, b, ...) return a + b, select('#', ...), ... end").As<gflua::Ref>();
  EXPECT_EQ(f.Call<int>(2, 3), 5);
  // Lua returns four values here: 1.5, 2, x and y. The tuple takes the first two and the others
  // are dropped.
  auto [sum, extra] = f.Call<std::tuple<double, int>>(0.5, 1, "x", "y");
  EXPECT_DOUBLE_EQ(sum, 1.5);
  EXPECT_EQ(extra, 2);

  // The Rest argument is spread into two arguments, so the results are 2, 2, p and true. Passed as
  // one value, the count in second place would be 1.
  gflua::Rest all = f.Call<gflua::Rest>(1, 1, gflua::Rest{gflua::Value("p"), gflua::Value(true)});
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[1].As<int>(), 2);
  EXPECT_EQ(all[2].As<std::string>(), "p");
  EXPECT_TRUE(all[3].As<bool>());

  try {
    // nullptr arrives in Lua as nil, so the addition fails on the first parameter.
    f.Call<std::string>(nullptr, 1);
    FAIL();
  } catch (const gflua::LuaError& e) {
    EXPECT_THAT(e.what(), HasSubstr("attempt to perform arithmetic on a nil value (local 'a')"));
    EXPECT_THAT(e.what(), HasSubstr("stack traceback"));
  }
  EXPECT_THROW(f.Call<gflua::Ref>(1, 2).Length(), gflua::Error) << "a number is no table reference";
  EXPECT_EQ(lua_gettop(env.State()), gflua::Env::kBaseStackHeight);
}

TEST(RefValues, PlainValuesConvertWithoutLua) {
  EXPECT_EQ(gflua::Value(7).As<double>(), 7.0);
  EXPECT_EQ(gflua::Value(3.0).As<int>(), 3);
  EXPECT_EQ(gflua::Value("s").As<std::string>(), "s");
  EXPECT_EQ(gflua::Value().As<std::optional<int>>(), std::nullopt);
  EXPECT_FALSE(gflua::Value().ToBoolean());
  EXPECT_FALSE(gflua::Value(false).ToBoolean());
  // Follows Lua's rule that only nil and false are false, so 0 counts as true.
  EXPECT_TRUE(gflua::Value(0).ToBoolean());
  // 3.0 converts to int above because nothing is lost, while 2.5 has a fraction and is refused.
  EXPECT_THROW(gflua::Value(2.5).As<int>(), gflua::ArgumentError);
  // As<bool> demands a real boolean; ToBoolean is the one that tests truth.
  EXPECT_THROW(gflua::Value("s").As<bool>(), gflua::ArgumentError);
}

TEST(RefValues, ReferencesBelongToOneEnvironment) {
  gflua::Env a;
  gflua::Env b;
  gflua::Ref fromA = Eval(a, "return {}").As<gflua::Ref>();
  // A reference is tied to the environment that made it and has no meaning in another Lua state,
  // so the push is refused and the stack of b stays at its base height.
  EXPECT_THROW(b.SetGlobal("x", fromA), gflua::Error);
  EXPECT_EQ(lua_gettop(b.State()), gflua::Env::kBaseStackHeight);
}

}  // namespace
