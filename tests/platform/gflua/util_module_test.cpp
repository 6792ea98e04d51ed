/*
 * Runs Lua snippets in a fresh environment per test and checks what comes back on the C++ side. A
 * Lua function wrapped as a step sequence is pulled through MoveNext and Current, so its coroutine
 * yields appear as an iterator, and its errors as LuaError. The last test goes the other way: Lua
 * calls a bound class table, which runs a C++ factory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lua_test_util.h"

namespace {

using gflua_test::Eval;
using gflua_test::LuaErrorOf;
using ::testing::HasSubstr;

TEST(UtilityModule, StepSequenceRunsTheFunctionOneYieldPerStep) {
  gflua::Env env;
  gflua::TableSequence steps(Eval(env, R"(
    local util = require "gflua.util"
    return util.StepSequence(function(first, last)
      for i = first, last do coroutine.yield(i * 10) end
    end, 1, 2)
  )")
                                 .As<gflua::Ref>());

  EXPECT_TRUE(steps.MoveNext());
  EXPECT_EQ(steps.Current().As<int>(), 10);
  EXPECT_TRUE(steps.MoveNext());
  EXPECT_EQ(steps.Current().As<int>(), 20);
  // The loop ends after i = 2, so this call finds no further yield. Current is then nil, and
  // asking again stays false instead of raising an error.
  EXPECT_FALSE(steps.MoveNext());
  EXPECT_TRUE(steps.Current().IsNil());
  EXPECT_FALSE(steps.MoveNext());
}

TEST(UtilityModule, AnErrorInsideTheFunctionCarriesItsPlace) {
  gflua::Env env;
  gflua::TableSequence steps(Eval(env, R"(
    return require("gflua.util").StepSequence(function()
      coroutine.yield(1)
      error("broken step")
    end)
  )")
                                 .As<gflua::Ref>());
  EXPECT_TRUE(steps.MoveNext());
  try {
    steps.MoveNext();
    // Reached only when MoveNext does not throw; it records a failure and throws nothing, so the
    // catch below cannot hide it.
    ADD_FAILURE() << "no error";
  } catch (const gflua::LuaError& e) {
    EXPECT_THAT(e.what(), HasSubstr("broken step"));
    EXPECT_THAT(e.what(), HasSubstr("stack traceback"));
  }
  EXPECT_THROW(steps.Reset(), gflua::LuaError);
}

struct MadeNode {
  explicit MadeNode(std::string n) : name(std::move(n)) {}
  // The "made " prefix proves that the factory ran and not the constructor alone.
  static std::shared_ptr<MadeNode> Make(const std::string& name) { return std::make_shared<MadeNode>("made " + name); }
  std::string name;
};

TEST(ClassFactories, CallingTheClassTableRunsTheFactory) {
  gflua::Env env;
  env.Class<MadeNode>("Scene.Node").Factory(&MadeNode::Make).Field("name", &MadeNode::name);
  EXPECT_EQ(Eval(env, "return Scene.Node('a').name").As<std::string>(), "made a");
  EXPECT_THAT(LuaErrorOf(env, "Scene.Node({})"), HasSubstr("string expected"));
}

}  // namespace
