/*
 * Exercises functions that cross between Lua and the host in both directions. Lua functions are
 * fetched as typed std::function objects, called, and checked for the arguments they saw, the
 * results they gave and the errors they raised. A second group keeps such a callback in a static
 * slot, which affects when the environment may be disposed. The last test goes the other way and
 * calls a host std::function from a script.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lua_test_util.h"

namespace {

using gflua_test::Eval;
using ::testing::HasSubstr;

class CallbackShapes : public ::testing::Test {
 protected:
  void SetUp() override {
    // select('#', ...) also counts nil arguments, so a trailing nil is still recorded. The %q
    // format quotes strings, which keeps the string "4" apart from the number 4 and makes a zero
    // byte visible as \0.
    env.DoString(R"(
      function record(...)
        local parts = {}
        for i = 1, select('#', ...) do
          local v = select(i, ...)
          parts[#parts + 1] = type(v) == 'string' and ('%q'):format(v) or tostring(v)
        end
        seen = table.concat(parts, ',')
      end
    )");
  }
  // What record saw when the host called it through a callback of shape Sig.
  template <class Sig, class... A>
  std::string Seen(A&&... args) {
    // The shapes return void, so what Lua received travels back through the global seen, which the
    // next call overwrites.
    auto callback = env.GetGlobal<std::function<Sig>>("record");
    callback(std::forward<A>(args)...);
    return env.GetGlobal<std::string>("seen");
  }
  template <class R>
  R Returned(std::string_view expression) {
    // Wraps the expression in a global function, so the conversion under test is the one applied
    // to a callback's result, not to a global's value.
    env.DoString("function produce() return " + std::string(expression) + " end");
    return env.GetGlobal<std::function<R()>>("produce")();
  }
  gflua::Env env;
};

TEST_F(CallbackShapes, ArgumentsReachLuaInOrder) {
  EXPECT_EQ(Seen<void()>(), "");
  EXPECT_EQ(Seen<void(double)>(1.5), "1.5");
  EXPECT_EQ(Seen<void(float)>(2.5f), "2.5");
  EXPECT_EQ(Seen<void(bool)>(true), "true");
  // 1 << 40 does not fit in 32 bits, so a narrowing step on the way would change the digits.
  EXPECT_EQ(Seen<void(std::int64_t)>(std::int64_t{1} << 40), "1099511627776");
  EXPECT_EQ(Seen<void(int)>(-3), "-3");
  EXPECT_EQ(Seen<void(const std::string&, const std::string&)>("a", "b"), "\"a\",\"b\"");
  EXPECT_EQ(Seen<void(float, std::int64_t, std::int64_t)>(0.25f, 10, 20), "0.25,10,20");
  EXPECT_EQ(Seen<void(int, int)>(4, 5), "4,5");
  EXPECT_EQ(Seen<void(int, bool)>(6, false), "6,false");
  // The explicit length of 3 keeps the zero byte in the middle; building the string from the
  // literal alone would stop after x.
  EXPECT_EQ(Seen<void(int, std::optional<std::string>)>(7, std::string("x\0y", 3)), "7,\"x\\0y\"");
  EXPECT_EQ(Seen<void(int, std::optional<std::string>)>(8, std::nullopt), "8,nil");
  gflua::Ref table = Eval(env, "return { tag = 'payload' }").As<gflua::Ref>();
  // The text after the colon is an address that changes between runs, so just the prefix is
  // compared.
  EXPECT_THAT(Seen<void(gflua::Ref)>(table), HasSubstr("table: "));
}

TEST_F(CallbackShapes, ResultsComeBackTyped) {
  EXPECT_DOUBLE_EQ(Returned<double>("2.25"), 2.25);
  EXPECT_FLOAT_EQ(Returned<float>("0.5"), 0.5f);
  EXPECT_TRUE(Returned<bool>("true"));
  // In Lua 2^40 is a float, and // 1 leaves it a float. The conversion must therefore accept a
  // float whose value is a whole number.
  EXPECT_EQ(Returned<std::int64_t>("2^40 // 1"), std::int64_t{1} << 40);
  EXPECT_EQ(Returned<int>("-12"), -12);
  try {
    Returned<int>("'text'");
    FAIL();
  } catch (const gflua::ArgumentError& e) {
    // The function itself ran without error; converting its result failed, so the message starts
    // with "result" and the type is ArgumentError.
    EXPECT_STREQ(e.what(), "result: number expected, got string");
  }
}

TEST_F(CallbackShapes, NilGivesAnEmptyCallbackAndOtherValuesAreRefused) {
  EXPECT_FALSE(env.GetGlobal<std::function<void()>>("undefined"));
  env.DoString("notAFunction = 5");
  try {
    env.GetGlobal<std::function<void()>>("notAFunction");
    FAIL();
  } catch (const gflua::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "global 'notAFunction': function expected, got number");
  }
}

// A host class that keeps a callback, as timers, sockets and UI events do.
struct Timer {
  static inline std::function<void(int)> pending;
  // The delay is ignored. Tests fire the callback themselves through pending, which keeps them
  // free of real time.
  static void After(int, std::function<void(int)> callback) { pending = std::move(callback); }
  static std::function<void(int)> Pending() { return pending; }
};

class HeldCallbacks : public ::testing::Test {
 protected:
  void SetUp() override {
    env.Class<Timer>("GF.Timer").Static("After", &Timer::After).Static("Pending", &Timer::Pending);
    env.SetErrorReporter([this](std::string_view message) { reports.emplace_back(message); });
  }
  // The slot is static and outlives the fixture, so it is emptied here while env still exists.
  // Otherwise the callback would reach past its environment and into the next test.
  void TearDown() override { Timer::pending = nullptr; }
  gflua::Env env;
  std::vector<std::string> reports;
};

TEST_F(HeldCallbacks, ALuaErrorReachesTheHostAsLuaErrorWithTraceback) {
  env.DoString("GF.Timer.After(1, function(n)\n  local t = nil\n  return t.field + n\nend)", "@timers.lua");
  ASSERT_TRUE(Timer::pending);
  try {
    Timer::pending(3);
    FAIL();
  } catch (const gflua::LuaError& e) {
    EXPECT_THAT(e.what(), HasSubstr("timers.lua:3: attempt to index a nil value (local 't')"));
    EXPECT_THAT(e.what(), HasSubstr("stack traceback"));
  }
  // A failed call must put the Lua stack back to its base height. The calls after it show that the
  // environment still works: 2 + 5 = 7.
  EXPECT_EQ(lua_gettop(env.State()), gflua::Env::kBaseStackHeight);
  env.DoString("GF.Timer.After(1, function(n) total = (total or 0) + n end)");
  Timer::pending(2);
  Timer::pending(5);
  EXPECT_EQ(env.GetGlobal<int>("total"), 7);
}

TEST_F(HeldCallbacks, DisposalIsRefusedWhileCallbacksLiveAndListsThem) {
  env.DoString("\nGF.Timer.After(1, function() end)", "@game/timers.lua");
  // Copying the std::function does not add a second entry: the list below still names one
  // function, but both copies must go before it is released.
  auto copy = Timer::pending;
  EXPECT_EQ(env.LiveCallbacks(), (std::vector<std::string>{"function at game/timers.lua:2"}));

  EXPECT_FALSE(env.Dispose());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], HasSubstr("1 host callback(s)"));
  EXPECT_THAT(reports[0], HasSubstr("function at game/timers.lua:2"));
  EXPECT_FALSE(env.IsDisposed());
  EXPECT_EQ(Eval(env, "return 1").As<int>(), 1) << "the environment stays usable";

  Timer::pending = nullptr;
  EXPECT_FALSE(env.Dispose()) << "a copy of the callback still holds the function";
  copy = nullptr;
  EXPECT_TRUE(env.LiveCallbacks().empty());
  EXPECT_TRUE(env.Dispose());
  EXPECT_TRUE(env.IsDisposed());
  // The two refused disposals reported once each, and the successful one added nothing.
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(HeldCallbacks, CallbacksThatOnlyLuaObjectsHoldDoNotBlockDisposal) {
  struct Holder {
    std::function<void()> onDone;
  };
  env.Class<Holder>("Holder").Constructor<>().Field("onDone", &Holder::onDone);
  // h is local, so the Holder is garbage once the chunk ends, yet its callback still counts as
  // live until a collection runs.
  env.DoString("local h = Holder() h.onDone = function() end");
  EXPECT_EQ(env.LiveCallbacks().size(), 1u);
  EXPECT_TRUE(env.Dispose()) << "disposal collects garbage before it counts";
}

TEST_F(HeldCallbacks, ACallbackGoesBackToLuaAsTheSameFunction) {
  env.DoString("handler = function() end GF.Timer.After(1, handler)");
  // Lua compares functions by identity, so this holds only if the callback is unwrapped to the
  // original function instead of being wrapped again.
  EXPECT_TRUE(Eval(env, "return GF.Timer.Pending() == handler").As<bool>());
}

TEST(HostFunctions, AHostStdFunctionIsCallableFromLuaWithCheckedArguments) {
  gflua::Env env;
  int calls = 0;
  env.SetGlobal("hostAdd", std::function<int(int, int)>([&calls](int a, int b) {
                  ++calls;
                  return a + b;
                }));
  EXPECT_EQ(Eval(env, "return hostAdd(2, 3)").As<int>(), 5);
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "hostAdd('x', 1)"),
              HasSubstr("bad argument #1 to 'host function' (number expected, got string)"));
  // The call with 'x' was refused before the host function ran, so the counter still shows the
  // first call alone.
  EXPECT_EQ(calls, 1);
  // Removes the global that held the host function and collects, so its release runs while the
  // environment is still alive.
  env.SetGlobal("hostAdd", nullptr);
  env.FullGc();
}

}  // namespace
