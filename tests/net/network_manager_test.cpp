// NetworkManager.Get against the test's own HTTP server on loopback, from C++ and from Lua. Frames are
// stepped until the callback ran, with a deadline that waits for the network only.

#include "net/network_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "gflua/gflua.h"
#include "net/network_manager_lua.h"
#include "platform/scenix/web_request_test_frames.h"
#include "platform/scenix/web_request_test_server.h"
#include "scenix/engine.h"
#include "scenix/log.h"

namespace {

using GF::Utils::NetworkManager;

// What one callback run was handed. Fetch wraps it in another optional, so "no callback yet" and
// "a callback without an error" stay two different results.
struct Answer {
  std::optional<std::string> error;
  std::string body;
};

class NetworkManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenix::Log::SetConsoleOutput(false);
    // The reset hands back the manual clock that StepUntil passes on to StepFramesUntil.
    clock = scenix::Engine::ResetForTests();
    NetworkManager::Clear();
  }
  void TearDown() override {
    scenix::Engine::ResetForTests();
    NetworkManager::Clear();
    scenix::Log::SetConsoleOutput(true);
  }

  bool StepUntil(const std::function<bool()>& done, double seconds = 20) {
    return StepFramesUntil(*clock, done, seconds);
  }
  // Gets `url` and steps until the callback ran.
  std::optional<Answer> Fetch(const std::string& url) {
    std::optional<Answer> answer;
    NetworkManager::Inst().Get(url, [&](std::optional<std::string> error, std::string body) {
      answer = Answer{std::move(error), std::move(body)};
    });
    // An empty result means the deadline passed without a callback. Tests therefore ASSERT on it
    // before they dereference it.
    if (!StepUntil([&] { return answer.has_value(); })) return std::nullopt;
    return answer;
  }

  std::shared_ptr<scenix::ManualClock> clock;
  TestHttpServer server;
  scenix::LogCapture log;
};

TEST_F(NetworkManagerTest, SuccessPassesNoErrorAndTheBody) {
  server.Serve("/notice.txt", "hello players");
  auto answer = Fetch(server.Url("/notice.txt"));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error, std::nullopt);
  EXPECT_EQ(answer->body, "hello players");
}

TEST_F(NetworkManagerTest, FailuresPassTheErrorTextAndWhateverBodyCame) {
  server.Serve("/broken", "server says no", 500, "Internal Server Error");
  auto status = Fetch(server.Url("/broken"));
  ASSERT_TRUE(status);
  // An HTTP error status still delivers the body. The error text is the whole status line, not
  // just the number.
  EXPECT_EQ(status->error, "HTTP/1.1 500 Internal Server Error");
  EXPECT_EQ(status->body, "server says no");
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Info, "HTTP/1.1 500 Internal Server Error"));

  // The temporary server is gone at the end of this statement, so only its port number remains and
  // the connect below is refused.
  int closedPort = TestHttpServer().port();
  auto refused = Fetch("http://127.0.0.1:" + std::to_string(closedPort) + "/");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->error, "Cannot connect to destination host");
  EXPECT_EQ(refused->body, "");
}

TEST_F(NetworkManagerTest, ATimeoutChangeAppliesToLaterRequestsOnly) {
  // Other tests here leave the timeout at 60 or 7, so finding the default again depends on the
  // fixture's resets between tests.
  EXPECT_EQ(NetworkManager::Inst().PostTimeout, 4);
  // The 3 is the number of body bytes that arrive before the timeout, which is why the test
  // expects "nev" at the end.
  server.ServeHeld("/held", "never all of it", {3});
  NetworkManager::Inst().PostTimeout = 1;
  std::optional<Answer> answer;
  NetworkManager::Inst().Get(server.Url("/held"), [&](std::optional<std::string> error, std::string body) {
    answer = Answer{std::move(error), std::move(body)};
  });
  // Raised while the request is already under way, which must keep the 1 it started with. Had it
  // picked up the 60, the 30 second limit below would run out first.
  NetworkManager::Inst().PostTimeout = 60;
  auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }, 30));
  // Measured in real time. A timeout of 1 ends far below this bound even on a slow machine, while
  // one of 60 could not.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
  EXPECT_EQ(answer->error, "Request timeout");
  EXPECT_EQ(answer->body, "nev");
  server.Release();
}

// The environment outlives the fixture's teardown, which lets go of the Lua callbacks first.
class NetworkManagerLuaTest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    GF::Utils::BindNetworkManager(env);
  }
  gflua::Env env;
};

TEST_F(NetworkManagerLuaTest, ScriptsGetNilForNoErrorAndSetTheTimeout) {
  server.Serve("/ok", "fine");
  server.Serve("/missing", "nothing here", 404, "Not Found");
  // The addresses are known only at run time, so the script gets them as globals.
  env.SetGlobal("ok", server.Url("/ok"));
  env.SetGlobal("missing", server.Url("/missing"));
  env.DoString(R"(
    local N = GF.Utils.NetworkManager.Inst
    results = {}
    N.PostTimeout = 7
    N:Get(ok, function(err, body) results.ok = {isNil = err == nil, body = body} end)
    N:Get(missing, function(err, body) results.missing = {err = err, body = body} end)
  )");
  // The script's assignment must show up on the C++ singleton, which proves that both sides work
  // on the same object.
  EXPECT_EQ(NetworkManager::Inst().PostTimeout, 7);
  // The two requests may finish in either order, so each callback fills its own key and the wait
  // needs both.
  ASSERT_TRUE(
      StepUntil([&] { return env.DoString("return results.ok ~= nil and results.missing ~= nil").at(0).As<bool>(); }));
  // The callback computes isNil itself, because a nil stored in a Lua table looks the same as a
  // key that was never set.
  EXPECT_TRUE(env.DoString("return results.ok.isNil").at(0).As<bool>());
  EXPECT_EQ(env.DoString("return results.ok.body").at(0).As<std::string>(), "fine");
  EXPECT_EQ(env.DoString("return results.missing.err").at(0).As<std::string>(), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(env.DoString("return results.missing.body").at(0).As<std::string>(), "nothing here");
}

}  // namespace
