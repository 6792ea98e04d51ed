// Reading a member that a bound class, namespace or enumeration does not have: an error naming both in
// strict environments (development runs), nil otherwise. Strictness covers bindings made before and
// after it is switched on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lua_test_util.h"

namespace {

using gflua_test::Eval;
using gflua_test::LuaErrorOf;
using ::testing::HasSubstr;

enum class Phase { Began = 0, Ended = 1 };

struct DepthNode {
  int Depth() const { return 1; }
};
struct Leaf : DepthNode {};  // no fields anywhere in its chain: instances look methods up directly
struct Clock {
  float time = 0.5f;
  static float Scale() { return 1.0f; }
};

void Bind(gflua::Env& env) {
  env.Class<DepthNode>("GF.Scene.Node").Constructor<>().Method("Depth", &DepthNode::Depth);
  env.Class<Leaf>("GF.Scene.Leaf").Base<DepthNode>().Constructor<>();
  env.Class<Clock>("Time").Constructor<>().Field("time", &Clock::time).Static("Scale", &Clock::Scale);
  env.Enum<Phase>("GF.Scene.Phase", {{"Began", Phase::Began}, {"Ended", Phase::Ended}});
}

struct Miss {
  const char* read;     // an expression reading an absent member
  const char* message;  // what a strict environment raises
};

const Miss kMisses[] = {
    {"Time.detlaTime", "'Time' has no member 'detlaTime'"},
    {"Time().tiem", "'Time' has no member 'tiem'"},
    {"GF.Scene.Node().Dpeth", "'GF.Scene.Node' has no member 'Dpeth'"},
    {"GF.Scene.Leaf().depth", "'GF.Scene.Leaf' has no member 'depth'"},
    {"GF.Scene.Leaf.Create", "'GF.Scene.Leaf' has no member 'Create'"},
    {"GF.Scene.Nod", "'GF.Scene' has no member 'Nod'"},
    {"GF.Secne", "'GF' has no member 'Secne'"},
    {"GF.Scene.Phase.Begun", "'GF.Scene.Phase' has no member 'Begun'"},
    {"Time[1]", "'Time' has no member '(number)'"},
};

// What each bound name still gives in both modes.
const char* const kPresent =
    "return Time.Scale() + Time().time + GF.Scene.Leaf():Depth() + GF.Scene.Phase.Ended + "
    "(GF.Scene.Leaf.Depth(GF.Scene.Node()))";

class UnknownMembers : public ::testing::TestWithParam<bool> {};

TEST_P(UnknownMembers, RaiseNamingClassAndMemberOnlyWhenStrict) {
  const bool strictBeforeBinding = GetParam();
  gflua::Env env;
  if (strictBeforeBinding) env.SetStrictMembers(true);
  Bind(env);
  if (!strictBeforeBinding) {
    EXPECT_FLOAT_EQ(Eval(env, kPresent).As<float>(), 4.5f);
    for (const Miss& miss : kMisses) {
      EXPECT_TRUE(Eval(env, std::string("return ") + miss.read + " == nil").As<bool>()) << miss.read;
    }
    env.SetStrictMembers(true);
  }
  EXPECT_FLOAT_EQ(Eval(env, kPresent).As<float>(), 4.5f);
  for (const Miss& miss : kMisses) {
    EXPECT_THAT(LuaErrorOf(env, std::string("local _ = ") + miss.read), HasSubstr(miss.message)) << miss.read;
  }
  env.SetStrictMembers(false);
  EXPECT_TRUE(Eval(env, "return Time.detlaTime == nil and GF.Secne == nil and GF.Scene.Leaf().depth == nil")
                  .As<bool>());
}

INSTANTIATE_TEST_SUITE_P(StrictBeforeOrAfterBinding, UnknownMembers, ::testing::Bool());

TEST(UnknownMembersStrict, ClassesBindAtNamesThatAreAlreadyNamespacesAndScriptsAddTheirOwnFields) {
  gflua::Env env;
  env.SetStrictMembers(true);
  env.Class<Leaf>("Tree.Leaf").Constructor<>();
  env.Class<DepthNode>("Tree").Constructor<>().Method("Depth", &DepthNode::Depth);  // "Tree" was a namespace
  EXPECT_EQ(Eval(env, "return Tree():Depth()").As<int>(), 1);
  EXPECT_TRUE(Eval(env, "return Tree.Leaf() ~= nil").As<bool>());
  env.DoString("Tree.cache = {} GF = { Mine = 1 }");
  EXPECT_TRUE(Eval(env, "return Tree.cache ~= nil and GF.Mine == 1").As<bool>());
  EXPECT_THAT(LuaErrorOf(env, "local _ = Tree.Lef"), HasSubstr("'Tree' has no member 'Lef'"));
}

}  // namespace
