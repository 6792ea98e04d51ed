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
    // Scripts append a path to this global, as the server's address is known only at run time.
    Env().SetGlobal("base", server.Url(""));
    // Answers the body, the content type and X-Game joined by "|", so one string comparison shows
    // whether all three arrived. An absent header leaves its part empty.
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
  // Takes the name of a Lua global holding a request. The frames have to be stepped while waiting,
  // since they move the request on.
  bool WaitFor(const std::string& request) {
    return StepFramesUntil(*clock, [&] { return Eval("return " + request + ".isDone").As<bool>(); });
  }
  // A member of the fixture, so it outlives TearDown: the engine is reset while the server still
  // exists.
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
  ASSERT_TRUE(WaitFor("post"));
  ASSERT_TRUE(WaitFor("get"));
  // Each snippet is evaluated by itself and printed on failure, which tells the broken property
  // apart from the others.
  const char* const kCases[] = {
      "return post.result == WebRequest.Result.Success and post.responseCode == 200",
      "return post.text == '{\"a\":1}|application/json|sample'",
      "return post:GetResponseHeader('x-method') == 'POST' and post:GetResponseHeader('absent') == nil",
      "return operation.isDone and operation.progress == 1 and operation.webRequest == post",
      "return post.method == 'POST' and post.timeout == 5 and post.downloadedBytes == #post.text",
      "return get.result == WebRequest.Result.ProtocolError and get.responseCode == 404 and get.error ~= ''",
  };
  for (const char* code : kCases) EXPECT_TRUE(Eval(code).As<bool>()) << code;
  EXPECT_THAT(ErrorFrom([&] { Env().DoString("post:SetRequestHeader('X-Late', '1')"); }), HasSubstr("already been sent"));
  // The doubled backslashes reach Lua as escapes, so the value holds a real line break. Sent as it
  // is, that would begin a second header line, so the call refuses it.
  EXPECT_THAT(ErrorFrom([&] { Env().DoString("WebRequest.Get('x'):SetRequestHeader('A', 'b\\r\\nEvil: 1')"); }),
              HasSubstr("invalid header"));
  Env().DoString("post:Dispose() get:Dispose()");
}

TEST_F(WebRequestsFromLua, ABodyStreamsToAFileOfTheWritableCopyWithinTheScriptsLimit) {
  // The 5000 bytes exactly meet the limit of the first request, which succeeds, and exceed the
  // 4096 of the second, which fails.
  server.Serve("/file.bin", std::string(5000, 'f'));
  Env().DoString(R"(
    saved = WebRequest.Get(base .. "/file.bin")
    saved.maxBodySize = 5000
    saved:StreamToFile("Downloads/file.bin")
    saved:SendWebRequest()
    small = WebRequest.Get(base .. "/file.bin")
    small.maxBodySize = 4096
    small:SendWebRequest()
  )");
  ASSERT_TRUE(WaitFor("saved"));
  ASSERT_TRUE(WaitFor("small"));
  // A streamed body goes to the file alone, so text stays empty.
  EXPECT_TRUE(Eval("return saved.result == WebRequest.Result.Success and saved.text == ''").As<bool>());
  // Reads the file back by the same relative path through the resource manager, which shows that
  // both agree on the folder.
  EXPECT_EQ(Eval("return GF.Resource.ResourceManager.LoadDocFileBytes('Downloads/file.bin')").As<std::string>(),
            std::string(5000, 'f'));
  // Going over the limit is a data processing error and not a protocol error, although the server
  // answered normally.
  EXPECT_TRUE(Eval("return small.result == WebRequest.Result.DataProcessingError and small.maxBodySize == 4096")
                  .As<bool>());
  EXPECT_THAT(Eval("return small.error").As<std::string>(), HasSubstr("limit of 4096 bytes"));

  // These are raised by the call itself, before any request is sent: a path that climbs out, an
  // absolute path, a request already under way and a limit of zero.
  const std::pair<const char*, const char*> kRefusals[] = {
      {"WebRequest.Get(base):StreamToFile('../escaped.bin')", "not inside the writable copy"},
      {"WebRequest.Get(base):StreamToFile('/tmp/escaped.bin')", "not inside the writable copy"},
      {"saved:StreamToFile('again.bin')", "already been sent"},
      {"WebRequest.Get(base).maxBodySize = 0", "at least 1 byte"},
  };
  for (const auto& [code, message] : kRefusals) {
    EXPECT_THAT(ErrorFrom([&] { Env().DoString(code); }), HasSubstr(message)) << code;
  }
}

}  // namespace
