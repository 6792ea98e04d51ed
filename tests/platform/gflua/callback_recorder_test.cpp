// While a recorder is installed, each callback made from a Lua function knows the binding and argument
// it was handed to, and each call records the Lua types it passed; without one nothing is kept.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gflua/callback_recorder.h"
#include "lua_test_util.h"

namespace {

// Binds a small class into a Lua environment, runs scripts that hand functions to its methods and
// field, and compares what the recorder kept with a literal map. The fixture owns both objects,
// while RecordCallbacks switches recording on or off from outside them. Each test installs the
// recorder itself, since the second needs a callback created beforehand.
struct Button {
  std::function<void(int, bool)> onPress;
  void Listen(int /*slot*/, std::function<void(std::string, std::string)> callback) {
    callback("", "body");
  }
  static void Read(std::function<void(int, std::optional<std::string>)> callback) {
    callback(1, "bytes");
    callback(1, std::nullopt);
  }
};

class CallbackRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env.Class<Button>("UI.Button")
        .Constructor<>()
        .Field("onPress", &Button::onPress)
        .Method("Listen", &Button::Listen)
        .Static("Read", &Button::Read)
        .Method("Press", [](Button& b) { b.onPress(3, true); })
        .Method("Self", [](Button&, std::function<void(gflua::Ref)> f) { f(gflua::Ref()); });
  }
  // Members are destroyed in reverse order, the recorder before env, so the installed pointer is
  // cleared while both still exist.
  void TearDown() override { gflua::RecordCallbacks(nullptr); }

  using Types = std::vector<std::string>;
  gflua::Env env;
  gflua::CallbackRecorder recorder;
};

TEST_F(CallbackRecorderTest, EachSiteKeepsTheTypesItsCallbacksReceived) {
  gflua::RecordCallbacks(&recorder);
  env.DoString(R"(
    local b = UI.Button()
    b:Listen(1, function() end)
    UI.Button.Read(function() end)
    b.onPress = function() end
    b:Press()
    b:Self(function() end)
  )");
  // Argument positions count from zero and leave out self: Listen's callback follows the slot,
  // hence 1. Read calls its function twice with different types, so one site holds two entries.
  const gflua::CallbackRecorder::Shapes expected = {
      {{"UI.Button.Listen", 1}, {Types{"string", "string"}}},
      {{"UI.Button.Read", 0}, {Types{"integer", "string"}, Types{"integer", "nil"}}},
      {{"UI.Button.onPress", 0}, {Types{"integer", "boolean"}}},
      {{"UI.Button.Self", 0}, {Types{"nil"}}},
  };
  EXPECT_EQ(recorder.shapes(), expected);
  EXPECT_EQ(gflua::CallbackRecorder::Parse(recorder.Text()), expected);
}

TEST_F(CallbackRecorderTest, NothingIsKeptWithoutARecorderOrForCallbacksMadeBeforeIt) {
  env.DoString("b = UI.Button(); b.onPress = function() end; b:Press()");
  gflua::RecordCallbacks(&recorder);
  // The press happens while recording is on, yet the function was assigned earlier, so its calls
  // leave no entry.
  env.DoString("b:Press()");
  EXPECT_TRUE(recorder.shapes().empty());
  gflua::RecordCallbacks(nullptr);
  env.DoString("UI.Button.Read(function() end)");
  EXPECT_TRUE(recorder.shapes().empty());
}

}  // namespace
