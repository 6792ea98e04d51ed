// Web requests from Lua against a real HTTP server on loopback, stepped by the frames.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lua_host_fixture.h"
#include "platform/scenix/web_request_test_frames.h"
#include "platform/scenix/web_request_test_server.h"

namespace {

using ::testing::HasSubstr;

class WebRequestsFromLua : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    Launch("library");
    Env().SetGlobal("base", server.Url(""));
    // Answers with what arrived, as body|content type|X-Game, leaving a part empty when its header
    // was not sent. The post below comes back as {"a":1}|application/json|sample.
    server.Handle("/echo", [](const TestHttpRequest& request) {
      TestHttpResponse response;
      response.headers.push_back({"X-Method", request.method});
      auto type = request.headers.find("Content-Type");
      response.body = request.body + "|" + (type == request.headers.end() ? "" : type->second) + "|" +
                      (request.headers.contains("X-Game") ? request.headers.at("X-Game") : "");
      return response;
    });
    server.Serve("/missing", "gone", 404, "Not Found");
  }
  // The argument is the name of a Lua global; its isDone is polled between frames, because
  // requests are carried forward as the engine steps.
  bool WaitFor(const std::string& request) {
    return StepFramesUntil(*clock, [&] { return Eval("return " + request + ".isDone").As<bool>(); });
  }
  // A member, so it exists before SetUp asks for its address and is still there when TearDown
  // resets the engine.
  TestHttpServer server;
};

TEST_F(WebRequestsFromLua, PostsAndGetsWithHeadersAndStatus) {
  Env().DoString(R"(
    post = WebRequest.Post(base .. "/echo", '{"a":1}', "application/json")
    post:SetRequestHeader("X-Game", "sample")
    post.timeout = 5
    operation = post:SendWebRequest()
    get = WebRequest.Get(base .. "/missing")
    get:SendWebRequest()
  )");
  // Both requests are already under way here, so they may finish in either order.
  ASSERT_TRUE(WaitFor("post"));
  ASSERT_TRUE(WaitFor("get"));
  const char* const kCases[] = {
      "return post.result == WebRequest.Result.Success and post.responseCode == 200",
      "return post.text == '{\"a\":1}|application/json|sample'",
      "return post:GetResponseHeader('x-method') == 'POST' and post:GetResponseHeader('absent') == nil",
      "return operation.isDone and operation.progress == 1 and operation.webRequest == post",
      "return post.method == 'POST' and post.timeout == 5 and post.downloadedBytes == #post.text",
      "return get.result == WebRequest.Result.ProtocolError and get.responseCode == 404 and get.error ~= ''",
  };
  // A 404 reply counts as a ProtocolError with its status code kept, not as a Success.
  for (const char* code : kCases) EXPECT_TRUE(Eval(code).As<bool>()) << code;
  EXPECT_THAT(ErrorFrom([&] { Env().DoString("post:SetRequestHeader('X-Late', '1')"); }), HasSubstr("already been sent"));
  // The doubled backslashes leave \r\n for Lua to turn into a real line break, which in a header
  // value would begin a second header.
  EXPECT_THAT(ErrorFrom([&] { Env().DoString("WebRequest.Get('x'):SetRequestHeader('A', 'b\\r\\nEvil: 1')"); }),
              HasSubstr("invalid header"));
  Env().DoString("post:Dispose() get:Dispose()");
}

}  // namespace
