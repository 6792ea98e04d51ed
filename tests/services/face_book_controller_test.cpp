// FaceBookController against the Facebook stand-in: start-up, the hide/show notice, login outcomes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/scene_manager.h"
#include "scenix/time.h"
#include "services/face_book_controller.h"
#include "vendor/facebook_sdk.h"

namespace {

using vendor::FB;
using vendor::LoginOutcome;

class FaceBookControllerTest : public ::testing::Test {
 protected:
  // Instance is static and would outlive a test. Left set, it would make the next test's
  // controller a second one, which destroys itself. The engine reset also hands back the manual
  // clock that Frames drives.
  void SetUp() override {
    scenix::Log::SetConsoleOutput(false);
    clock = scenix::Engine::ResetForTests();
    FB::ResetForTests();
    FaceBookController::Instance.reset();
  }
  void TearDown() override {
    scenix::Engine::ResetForTests();
    FB::ResetForTests();
    FaceBookController::Instance.reset();
  }

  // Start-up runs inside AddComponent: tests check Instance and the activation count right after
  // this call, without stepping a frame. The library therefore has to be configured before calling
  // it.
  static std::shared_ptr<FaceBookController> NewController(const std::string& name = "Facebook") {
    return scenix::GameObject::Create(name)->AddComponent<FaceBookController>();
  }
  // Time moves only here, by 1/60 s before each step, so delayed answers from the library arrive
  // at a predictable frame.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock->Advance(1.0 / 60);
      scenix::Engine::Get().Step();
    }
  }

  std::shared_ptr<scenix::ManualClock> clock;
};

TEST_F(FaceBookControllerTest, TheFirstControllerInitialisesTheLibraryAndSurvivesSceneChanges) {
  scenix::LogCapture log;
  auto controller = NewController();
  EXPECT_EQ(FaceBookController::Instance, controller);
  EXPECT_TRUE(FB::IsInitialized());
  EXPECT_TRUE(log.Contains("FB Inited"));
  EXPECT_EQ(FB::ActivationCount(), 1);
  // Scenes are compared through their data pointers, which shows that the object moved to the
  // persistent scene itself.
  EXPECT_EQ(controller->gameObject().scene().data(), scenix::SceneManager::persistentScene().data());
}

TEST_F(FaceBookControllerTest, ADelayedInitialisationActivatesTheAppWhenItCompletes) {
  FB::Configure({.init = vendor::FacebookInit::Delayed, .initDelayFrames = 2});
  scenix::LogCapture log;
  NewController();
  // With a delay of two frames nothing may be logged during creation; three frames are then enough
  // for the completion to arrive.
  EXPECT_FALSE(log.Contains("FB Inited"));
  Frames(3);
  EXPECT_TRUE(log.Contains("FB Inited"));
  EXPECT_EQ(FB::ActivationCount(), 1);
}

TEST_F(FaceBookControllerTest, AFailedInitialisationIsLoggedAndActivatesNothing) {
  FB::Configure({.init = vendor::FacebookInit::Fails});
  scenix::LogCapture log;
  NewController();
  Frames(2);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Warning, "Failed to Initialize the Facebook SDK"));
  EXPECT_EQ(FB::ActivationCount(), 0);
}

// The duplicate leaves Instance alone but still activates the app, hence a count of 2. Its
// destruction is checked only after a frame has passed.
TEST_F(FaceBookControllerTest, ASecondControllerDestroysItselfAndStillActivatesTheApp) {
  auto first = NewController("First");
  auto second = NewController("Second");
  EXPECT_EQ(FaceBookController::Instance, first);
  EXPECT_EQ(FB::ActivationCount(), 2);
  Frames(1);
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_FALSE(first->IsDestroyed());
}

TEST_F(FaceBookControllerTest, TheHideShowNoticeStopsAndRestartsGameTime) {
  NewController();
  // Starting from 0.5 rather than 1 makes the last check meaningful: showing the interface sets
  // the scale to 1 and does not bring back the earlier value.
  scenix::Time::set_timeScale(0.5f);
  FB::SimulateInterfaceShown(false);
  EXPECT_EQ(scenix::Time::timeScale(), 0);
  const float before = scenix::Time::time();
  Frames(10);
  // Exact equality holds because ten frames at scale 0 add nothing to game time.
  EXPECT_EQ(scenix::Time::time(), before);
  FB::SimulateInterfaceShown(true);
  EXPECT_EQ(scenix::Time::timeScale(), 1);  // whatever it was before
}

struct LoginCase {
  const char* name;
  LoginOutcome outcome;
  std::vector<std::string> successes;
  int failures;
};

// Every outcome is tried twice on one controller. For "success" the first answer uses and clears
// FBLoginSuc, so the second login adds no entry and the list stays {"4242"}. Cancel and error do
// the same with FBLoginFail, and an unanswered login leaves both callbacks set.
TEST_F(FaceBookControllerTest, EachLoginOutcomeCallsExactlyOneCallbackOnce) {
  const std::vector<LoginCase> cases = {
      {"success", LoginOutcome::Success, {"4242"}, 0},
      {"cancel", LoginOutcome::Cancel, {}, 1},
      {"error", LoginOutcome::Error, {}, 1},
      {"never answers", LoginOutcome::NeverAnswers, {}, 0},
  };
  for (const LoginCase& c : cases) {
    SCOPED_TRACE(c.name);
    FB::ResetForTests();
    FB::Configure({.login = c.outcome, .userId = "4242"});
    // Clearing Instance lets each case's controller become the first one instead of destroying
    // itself as a duplicate.
    FaceBookController::Instance.reset();
    auto controller = NewController();
    std::vector<std::string> successes;
    int failures = 0;
    controller->FBLoginSuc = [&](std::string id) { successes.push_back(id); };
    controller->FBLoginFail = [&] { ++failures; };
    controller->Login();
    // The permissions are already recorded when Login returns; only the answer needs frames.
    EXPECT_THAT(FB::LastPermissions(), ::testing::ElementsAre("public_profile", "email"));
    Frames(3);
    controller->Login();  // a second attempt finds the used callback cleared
    Frames(3);
    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(failures, c.failures);
    // The callback that was not used stays for a later attempt.
    EXPECT_EQ(static_cast<bool>(controller->FBLoginSuc), c.successes.empty());
    EXPECT_EQ(static_cast<bool>(controller->FBLoginFail), c.failures == 0);
    // The callbacks refer to locals of this loop pass, so the controller is destroyed before those
    // go out of scope.
    scenix::Object::DestroyImmediate(controller->gameObjectPtr());
  }
}

// A success with no callback to receive it is dropped: the login itself stands, and the failure
// callback is neither called nor cleared.
TEST_F(FaceBookControllerTest, ASuccessWithoutASuccessCallbackLeavesBothInPlace) {
  auto controller = NewController();
  int failures = 0;
  controller->FBLoginFail = [&] { ++failures; };
  controller->Login();
  Frames(2);
  EXPECT_TRUE(FB::IsLoggedIn());
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(static_cast<bool>(controller->FBLoginFail));
  EXPECT_FALSE(static_cast<bool>(controller->FBLoginSuc));
}

TEST_F(FaceBookControllerTest, ACancelledLoginIsLoggedWithoutAnyIdentifier) {
  FB::Configure({.login = LoginOutcome::Cancel});
  auto controller = NewController();
  scenix::LogCapture log;
  controller->Login();
  Frames(2);
  EXPECT_TRUE(log.Contains("User cancelled login"));
  // The second login succeeds, so the library really does deliver an identifier that a log line
  // could have leaked.
  FB::Configure({.login = LoginOutcome::Success, .userId = "10000000000001"});
  controller->FBLoginSuc = [](std::string) {};
  controller->Login();
  Frames(2);
  for (const auto& entry : log.Entries())
    EXPECT_THAT(entry.text, ::testing::Not(::testing::HasSubstr("10000000000001")));
}

// The answer is still pending when the object is destroyed. It must not reach the callback, and
// Instance must be empty again so that a later controller can take its place.
TEST_F(FaceBookControllerTest, AnAnswerForADestroyedControllerGoesNowhere) {
  auto controller = NewController();
  bool called = false;
  controller->FBLoginSuc = [&](std::string) { called = true; };
  controller->Login();
  scenix::Object::DestroyImmediate(controller->gameObjectPtr());
  Frames(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(FaceBookController::Instance, nullptr);
}

}  // namespace
