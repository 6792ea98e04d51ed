// Lua errors are longjmps: these tests prove that no C++ destructor is skipped on any error path
// (the sanitizer build also reports a skipped std::string as a leak).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lua_test_util.h"

namespace {

using gflua_test::Eval;
using gflua_test::LuaErrorOf;
using ::testing::HasSubstr;

// Counts live instances: each constructor adds one and the destructor takes one away. A destructor
// passed over by a longjmp leaves alive above zero. The counter is static and so shared by the
// whole process, which means one skipped destructor also shows up in tests that run later.
struct Counted {
  static inline int alive = 0;
  Counted() { ++alive; }
  // Copies must count as well, or destroying a copied CountedArg would push alive below zero.
  // Declaring this constructor also suppresses the implicit move, so moving a CountedArg counts as
  // a copy.
  Counted(const Counted&) { ++alive; }
  ~Counted() { --alive; }
};

// An argument type whose conversion leaves a live object in the argument tuple.
struct CountedArg {
  Counted counted;
  std::string text;
};

}  // namespace

template <>
struct gflua::Convert<CountedArg> {
  static int Push(lua_State* L, const CountedArg& value) { return Convert<std::string>::Push(L, value.text); }
  // Braced initialisers run left to right, so the Counted member is already alive while the string
  // is being checked.
  static CountedArg Check(lua_State* L, int index) { return CountedArg{{}, Convert<std::string>::Check(L, index)}; }
  static bool Is(lua_State* L, int index) { return Convert<std::string>::Is(L, index); }
  static std::string Name(lua_State*) { return "counted string"; }
};

namespace {

struct Common {
  static std::string GetRelativePath(const std::string& from, const std::string& to) { return from + "->" + to; }
  // The message is built on the heap and guard is alive when the throw happens, so both need their
  // destructors run. The exception keeps its own copy of the text.
  static void Fail(const std::string& text) {
    Counted guard;
    std::string message = text + " failed after a long explanation that does not fit in a small string";
    throw std::runtime_error(message);
  }
  static int Take(CountedArg first, int second) { return static_cast<int>(first.text.size()) + second; }
  // Adds 100, the length of keep, to what the callback returns. Both locals are alive while the
  // script function runs, so an error inside it has to unwind this frame.
  static int CallBack(std::function<int()> callback) {
    Counted guard;
    std::string keep(100, 'k');
    return callback() + static_cast<int>(keep.size());
  }
  // An int does not derive from std::exception, so a handler for that type alone would let it
  // through.
  static void ThrowOddThing() { throw 42; }
};

class Safety : public ::testing::Test {
 protected:
  void SetUp() override {
    env.Class<Common>("GF.Utils.Common")
        .Static("GetRelativePath", &Common::GetRelativePath)
        .Static("Fail", &Common::Fail)
        .Static("Take", &Common::Take)
        .Static("CallBack", &Common::CallBack)
        .Static("ThrowOddThing", &Common::ThrowOddThing);
  }
  // TearDown runs before the fixture's members are destroyed, so env is still open here and a
  // Counted kept alive by it would be reported too.
  void TearDown() override { EXPECT_EQ(Counted::alive, 0) << "a destructor was skipped"; }
  gflua::Env env;
};

TEST_F(Safety, WrongArgumentTypesNameFunctionPositionAndType) {
  EXPECT_THAT(
      LuaErrorOf(env, "GF.Utils.Common.GetRelativePath('a', {})"),
      HasSubstr("chunk\"]:1: bad argument #2 to 'GF.Utils.Common.GetRelativePath' (string expected, got table)"));
  // A missing argument is reported as "no value", which tells it apart from a nil that was passed.
  EXPECT_THAT(LuaErrorOf(env, "GF.Utils.Common.GetRelativePath('a')"),
              HasSubstr("bad argument #2 to 'GF.Utils.Common.GetRelativePath' (string expected, got no value)"));
  // A Lua number is accepted where a string is wanted, following Lua's own coercion, so 3 arrives
  // as "3".
  EXPECT_EQ(Eval(env, "return GF.Utils.Common.GetRelativePath('a', 3)").As<std::string>(), "a->3");
}

TEST_F(Safety, AThrowingHostFunctionRunsEveryDestructorAndRaisesItsMessage) {
  // The comparison is exact: the script sees the exception's text with no chunk name or line in
  // front of it.
  EXPECT_EQ(Eval(env, R"(
    local ok, message = pcall(GF.Utils.Common.Fail, 'load')
    return tostring(ok) .. ': ' .. message
  )")
                .As<std::string>(),
            "false: load failed after a long explanation that does not fit in a small string");
  EXPECT_EQ(Counted::alive, 0);
  EXPECT_THAT(LuaErrorOf(env, "GF.Utils.Common.ThrowOddThing()"), HasSubstr("unknown C++ exception"));
}

TEST_F(Safety, ABadSecondArgumentDestroysTheConvertedFirstOne) {
  EXPECT_EQ(Eval(env, "return GF.Utils.Common.Take('abc', 1)").As<int>(), 4);
  // The first argument converts and holds a Counted and 100 characters, too many for the usual
  // small-string buffer. Only then does 'two' fail as a number, so the error leaves with a live
  // tuple element behind it.
  EXPECT_THAT(LuaErrorOf(env, "GF.Utils.Common.Take(string.rep('x', 100), 'two')"),
              HasSubstr("bad argument #2 to 'GF.Utils.Common.Take' (number expected, got string)"));
  EXPECT_EQ(Counted::alive, 0);
}

TEST_F(Safety, ALuaErrorInsideACallbackUnwindsTheHostFramesBetween) {
  EXPECT_EQ(Eval(env, "return GF.Utils.Common.CallBack(function() return 1 end)").As<int>(), 101);
  // The error starts in Lua, crosses the std::function and the frame of CallBack, and comes out in
  // Lua again with its text kept.
  std::string message = LuaErrorOf(env, "GF.Utils.Common.CallBack(function() error('inner failure') end)");
  EXPECT_THAT(message, HasSubstr("inner failure"));
  EXPECT_EQ(Counted::alive, 0);
  // The failed call's function is garbage by now. The collection and then one tick run before the
  // list of live callbacks is read.
  env.FullGc();
  env.Tick();
  EXPECT_TRUE(env.LiveCallbacks().empty()) << "the callback made for the failed call is gone";
}

TEST_F(Safety, CallsFromInsideCoroutinesAndYieldsThatCannotCrossTheHost) {
  // The first resume stops at the plain yield with "a->b" joined to 2 + 100, giving "a->b102". The
  // second resume yields inside a callback, where the C++ frame of CallBack lies between the yield
  // and the resume, so Lua refuses it.
  env.DoString(R"(
    worker = coroutine.create(function(a)
      local path = GF.Utils.Common.GetRelativePath(a, 'b')
      local n = GF.Utils.Common.CallBack(function() return 2 end)
      coroutine.yield(path .. n)
      GF.Utils.Common.CallBack(function() coroutine.yield() end)
    end)
  )");
  EXPECT_EQ(Eval(env, "local ok, r = coroutine.resume(worker, 'a') return r").As<std::string>(), "a->b102");
  std::string second =
      Eval(env, "local ok, r = coroutine.resume(worker) return tostring(ok) .. ' ' .. r").As<std::string>();
  EXPECT_THAT(second, HasSubstr("false "));
  EXPECT_THAT(second, HasSubstr("attempt to yield"));
  EXPECT_EQ(Counted::alive, 0);
}

TEST_F(Safety, ErrorsKeepTheStackBalanced) {
  // Each round takes both error paths, a host exception and a bad argument. A single slot left
  // behind per round would add up to 200 by the end.
  for (int i = 0; i < 200; ++i) {
    env.DoString("pcall(GF.Utils.Common.Fail, 'x') pcall(GF.Utils.Common.GetRelativePath, {})");
  }
  EXPECT_EQ(lua_gettop(env.State()), gflua::Env::kBaseStackHeight);
}

}  // namespace
