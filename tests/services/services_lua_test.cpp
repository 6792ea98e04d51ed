// The outside services' Lua faces.

#include <gtest/gtest.h>

#include "script_host/lua_host_fixture.h"
#include "services/face_book_controller.h"
#include "vendor/facebook_sdk.h"

namespace {

class ServicesLuaTest : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    vendor::FB::ResetForTests();
    FaceBookController::Instance.reset();
  }
  // Undoes SetUp in reverse: the controller and the library are cleared while the Lua host still
  // exists, and the host's own teardown comes last.
  void TearDown() override {
    FaceBookController::Instance.reset();
    vendor::FB::ResetForTests();
    LuaHostTest::TearDown();
  }
};

TEST_F(ServicesLuaTest, ScriptsLogInThroughTheControllersInstance) {
  vendor::FB::Configure({.userId = "777"});
  Launch("library");
  EXPECT_TRUE(Eval("return FaceBookController.Instance == nil").As<bool>());
  Env().DoString(R"(
    GameObject("Services"):AddComponent("FaceBookController")
    local fb = FaceBookController.Instance
    fb.FBLoginSuc = function(id) loggedInAs = id end
    fb.FBLoginFail = function() failed = true end
    fb:Login()
  )");
  Frames(2);
  EXPECT_EQ(Eval("return loggedInAs").As<std::string>(), "777");
  EXPECT_TRUE(Eval("return failed == nil and FaceBookController.Instance.FBLoginFail ~= nil "
                   "and FaceBookController.Instance.FBLoginSuc == nil").As<bool>());
}

// The Lua error is raised while a frame runs, so it must end up in the log and not escape from
// Frames. A value that is not a function is refused earlier, at the assignment.
TEST_F(ServicesLuaTest, AFailingLuaCallbackIsAnErrorNotACrash) {
  vendor::FB::Configure({.login = vendor::LoginOutcome::Cancel});
  Launch("library");
  Env().DoString(R"(
    GameObject("Services"):AddComponent("FaceBookController")
    FaceBookController.Instance.FBLoginFail = function() error("script broke") end
    FaceBookController.Instance:Login()
  )");
  scenix::LogCapture log;
  Frames(2);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "script broke"));
  EXPECT_NE(ErrorFrom([&] { Env().DoString("FaceBookController.Instance.FBLoginSuc = 5"); }), "");
}

TEST_F(ServicesLuaTest, TheAnalyticsStarterIsAComponentScriptsCanPlace) {
  Launch("library");
  EXPECT_TRUE(Eval("return GameObject('A'):AddComponent('ThinkingAnalyicsInit') ~= nil").As<bool>());
}

}  // namespace
