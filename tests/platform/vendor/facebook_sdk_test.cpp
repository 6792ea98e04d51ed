// The Facebook library stand-in as the host relies on it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scenix/engine.h"
#include "scenix/log.h"
#include "vendor/facebook_sdk.h"

namespace {

using vendor::FB;

// Drives the login library through its static calls and counts the answers that arrive as frames
// are stepped. The library keeps its state between calls, so SetUp and TearDown reset it together
// with the engine, and a test configures outcome and delay before it calls Init.
class FacebookSdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenix::Log::SetConsoleOutput(false);
    clock = scenix::Engine::ResetForTests();
    FB::ResetForTests();
  }
  void TearDown() override {
    FB::ResetForTests();
    scenix::Engine::ResetForTests();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock->Advance(1.0 / 60);
      scenix::Engine::Get().Step();
    }
  }
  std::shared_ptr<scenix::ManualClock> clock;
};

TEST_F(FacebookSdkTest, ASuccessfulLoginAnswersOnALaterFrameWithATokenForTheConfiguredUser) {
  FB::Configure({.login = vendor::LoginOutcome::Success, .loginDelayFrames = 2, .userId = "55"});
  FB::Init(nullptr, nullptr);
  int answers = 0;
  vendor::ILoginResult last;
  FB::LogInWithReadPermissions({"email"}, [&](const vendor::ILoginResult& r) {
    ++answers;
    last = r;
  });
  // With a delay of 2 the answer is still out after two frames and comes on the third.
  Frames(2);
  EXPECT_EQ(answers, 0);
  Frames(1);
  ASSERT_EQ(answers, 1);
  ASSERT_NE(last.AccessToken, nullptr);
  EXPECT_EQ(vendor::AccessToken::CurrentAccessToken()->UserId, "55");
  EXPECT_THAT(vendor::AccessToken::CurrentAccessToken()->Permissions, ::testing::ElementsAre("email"));
  EXPECT_TRUE(FB::IsLoggedIn());
  FB::LogOut();
  EXPECT_FALSE(FB::IsLoggedIn());
}

TEST_F(FacebookSdkTest, BeforeInitialisationLoginFailsAtOnceAndActivationIsRefused) {
  scenix::LogCapture log;
  vendor::ILoginResult answer;
  FB::LogInWithReadPermissions({"email"}, [&](const vendor::ILoginResult& r) { answer = r; });
  // No frame has been stepped, so the error must have been delivered inside the login call. It
  // logs one of the two errors counted below, ActivateApp the other.
  EXPECT_FALSE(answer.Error.empty());
  FB::ActivateApp();
  EXPECT_EQ(FB::ActivationCount(), 0);
  EXPECT_EQ(log.Count(scenix::LogLevel::Error), 2);
}

TEST_F(FacebookSdkTest, ASecondInitIsIgnoredAndAResetDropsAnswersUnderWay) {
  int completions = 0;
  FB::Configure({.init = vendor::FacebookInit::Delayed, .initDelayFrames = 1});
  FB::Init([&] { ++completions; }, nullptr);
  scenix::LogCapture log;
  FB::Init([&] { ++completions; }, nullptr);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Warning, "FB.Init() has already been called"));
  FB::ResetForTests();
  // The first Init was due after a delay of one frame; three frames would show an answer that had
  // outlived the reset.
  Frames(3);
  EXPECT_EQ(completions, 0);
}

}  // namespace
