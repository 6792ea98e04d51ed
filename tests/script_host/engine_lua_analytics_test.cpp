// The analytics client from Lua: event properties given as Lua tables arrive as the same JSON, and
// properties that cannot be sent are refused before anything is queued.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/scratch_dir.h"
#include "lua_host_fixture.h"
#include "vendor/thinking_analytics.h"

namespace {

using ::testing::HasSubstr;
using vendor::ThinkingAnalyticsAPI;

// Points the client at a scratch directory and starts it from Lua. The client's state is static
// and outlives a test, so it is reset both before and after each one.
class AnalyticsFromLua : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    ThinkingAnalyticsAPI::ResetForTests();
    // Changes one field of the current settings and keeps the rest; this is done before the launch
    // and before the client starts.
    auto settings = scenix::Application::Settings();
    settings.persistentDataPath = scratch.path();
    scenix::Application::Configure(settings);
    Launch("library");
    Env().DoString(R"(ThinkingAnalyticsAPI.StartThinkingAnalytics("0123456789abcdef0123456789abcdef", ""))");
  }
  void TearDown() override {
    ThinkingAnalyticsAPI::ResetForTests();
    LuaHostTest::TearDown();
  }
  // Destroyed with the fixture, after TearDown, so the directory still exists while the client is
  // being reset.
  gftest::ScratchDir scratch;
};

TEST_F(AnalyticsFromLua, TablesBecomeTheEventsProperties) {
  // Super properties join the events tracked while they are set: "level_up" carries the channel,
  // and "plain", tracked after the clearing, does not.
  Env().DoString(R"(
    local A = ThinkingAnalyticsAPI
    A.Identify("player-7")
    A.SetSuperProperties({ channel = "store" })
    A.Track("level_up", { level = 12, ratio = 0.5, boss = true, items = { "sword", "bow" }, hero = { name = "archer" } })
    A.ClearSuperProperties()
    A.Track("plain")
  )");
  const auto events = ThinkingAnalyticsAPI::PendingEvents();
  ASSERT_EQ(events.size(), 2u);
  // Refers into `events`, which must stay alive while it is used.
  const auto& properties = events[0]["properties"];
  EXPECT_EQ(events[0]["#distinct_id"], "player-7");
  EXPECT_EQ(properties["channel"], "store");
  EXPECT_EQ(properties["level"], 12);
  EXPECT_EQ(properties["ratio"], 0.5);
  EXPECT_EQ(properties["boss"], true);
  // A Lua sequence becomes a JSON array, while the table with named keys in `hero` becomes an
  // object.
  EXPECT_EQ(properties["items"], nlohmann::json::array({"sword", "bow"}));
  EXPECT_EQ(properties["hero"]["name"], "archer");
  EXPECT_FALSE(events[1]["properties"].contains("channel"));
  EXPECT_EQ(Eval("return ThinkingAnalyticsAPI.AUTO_TRACK_EVENTS.ALL").As<int>(), vendor::ALL);
}

TEST_F(AnalyticsFromLua, PropertiesThatCannotBeSentAreRefused) {
  struct Case {
    const char* call;
    const char* message;
  };
  // The table that contains itself has no end, so a limit on the depth is what stops its
  // conversion.
  const Case kCases[] = {
      {"ThinkingAnalyticsAPI.Track('e', { f = print })", "an event property cannot be a function"},
      {"local t = {} t.self = t ThinkingAnalyticsAPI.Track('e', t)", "nest too deep"},
      {"ThinkingAnalyticsAPI.Track('e', { [true] = 1 })", "property names are strings, got a boolean"},
      {"ThinkingAnalyticsAPI.Track('e', 5)", "bad argument #2 to 'ThinkingAnalyticsAPI.Track' (table expected, got number)"},
  };
  for (const Case& c : kCases) EXPECT_THAT(ErrorFrom([&] { Env().DoString(c.call); }), HasSubstr(c.message)) << c.call;
  // Checked after the whole list, so an event queued by any of the refused calls would show.
  EXPECT_TRUE(ThinkingAnalyticsAPI::PendingEvents().empty());
}

}  // namespace
