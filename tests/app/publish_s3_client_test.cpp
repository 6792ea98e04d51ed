// The S3 client's requests on the wire, against a loopback HTTP server: what it signs, what it retries
// and what it gives up on at once.

#include "app/publish_s3_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "app/publish_options.h"
#include "files/errors.h"
#include "hot_update/signed_statement.h"
#include "platform/scenix/web_request_test_server.h"

namespace {

using gfapp::publish::S3Answer;
using gfapp::publish::S3Client;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Sends requests through the client to a loopback server under four fixed AWS environment
// variables, so that each signed header has a known expected value. A request test first calls
// FailThenServe to install the handler, then sends, then reads the requests the server recorded or
// the shared `answered` counter. The error test needs no server: it formats an answer by hand and
// constructs a client without its secret. The last test stands outside the fixture and covers only
// the option check in Publish.
class S3ClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("AWS_ACCESS_KEY_ID", "AKIDEXAMPLE", 1);
    ::setenv("AWS_SECRET_ACCESS_KEY", "a-secret-that-stays-here", 1);
    ::setenv("AWS_SESSION_TOKEN", "a-session-token", 1);
    ::setenv("AWS_REGION", "eu-west-3", 1);
  }
  void TearDown() override {
    for (const char* name : {"AWS_ACCESS_KEY_ID", "AWS_SECRET_ACCESS_KEY", "AWS_SESSION_TOKEN", "AWS_REGION"})
      ::unsetenv(name);
  }
  // Answers `failures` times with `status`, then 200.
  void FailThenServe(int failures, int status) {
    // The key is sent as "site/a b.txt", so a match here also proves the bucket prefix and the
    // space written as %20.
    server.Handle("/bucket/site/a%20b.txt", [this, failures, status](const TestHttpRequest&) {
      TestHttpResponse response;
      // The old value is compared, so with two failures the counts 0 and 1 fail and the third
      // request succeeds; successes are counted too.
      if (answered++ < failures) {
        response.status = status;
        response.reason = "Failing";
        response.body = "<Error><Code>SlowDown</Code><Message>Reduce your request rate.</Message></Error>";
      }
      return response;
    });
  }

  TestHttpServer server;
  std::atomic<int> answered{0};
};

TEST_F(S3ClientTest, SignsEachRequestWithTheRegionTheTokenAndThePayloadDigest) {
  FailThenServe(0, 200);
  const S3Answer answer = S3Client(server.Url(""), "bucket").Send("PUT", "site/a b.txt", {"Cache-Control: no-cache"}, "bytes");
  EXPECT_EQ(answer.status, 200);
  const std::vector<TestHttpRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const TestHttpRequest& put = requests[0];
  EXPECT_EQ(put.method, "PUT");
  EXPECT_EQ(put.body, "bytes");
  EXPECT_THAT(put.headers.at("Authorization"), StartsWith("AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/"));
  EXPECT_THAT(put.headers.at("Authorization"), HasSubstr("/eu-west-3/s3/aws4_request"));
  EXPECT_THAT(put.headers.at("Authorization"), HasSubstr("x-amz-security-token"));
  EXPECT_EQ(put.headers.at("x-amz-content-sha256"), HotUpdate::SignedStatement::Sha256Hex("bytes"));
  EXPECT_EQ(put.headers.at("x-amz-security-token"), "a-session-token");
  EXPECT_EQ(put.headers.at("Cache-Control"), "no-cache");
  // The session token travels in a header by design; it does not contain "a-secret", so only the
  // secret key can trip this.
  for (const auto& [name, value] : put.headers) EXPECT_THAT(value, ::testing::Not(HasSubstr("a-secret")));
}

TEST_F(S3ClientTest, PassingFailuresAreRetriedAndRefusalsAreNot) {
  struct Case {
    int failures;
    int status;
    long answered;
    int requests;
  };
  // Two 503s are outlasted by the third request, nine 500s end after four requests with the last
  // status returned, and a 403 is returned after one.
  for (const Case& c : {Case{2, 503, 200, 3}, Case{9, 500, 500, 4}, Case{2, 403, 403, 1}}) {
    SCOPED_TRACE(c.status);
    // The cases share one fixture, so without the reset the second would start at 3.
    answered = 0;
    FailThenServe(c.failures, c.status);
    const S3Answer answer = S3Client(server.Url(""), "bucket").Send("HEAD", "site/a b.txt");
    EXPECT_EQ(answer.status, c.answered);
    EXPECT_EQ(answered.load(), c.requests);
  }
}

TEST_F(S3ClientTest, ErrorsNameTheStoresCodeAndMissingCredentialsAreRefused) {
  S3Answer answer;
  answer.status = 503;
  answer.body = "<Error><Code>SlowDown</Code><Message>Reduce your request rate.</Message></Error>";
  EXPECT_EQ(S3Client::Describe(answer), "503 SlowDown: Reduce your request rate.");
  answer.body = "";
  EXPECT_EQ(S3Client::Describe(answer), "HTTP 503");
  ::unsetenv("AWS_SECRET_ACCESS_KEY");
  try {
    // The constructor itself must throw; no request is sent, so nothing has to listen on this
    // port.
    S3Client("http://127.0.0.1:1", "bucket");
    ADD_FAILURE() << "no credentials accepted";
  } catch (const GF::Error& e) {
    EXPECT_THAT(e.what(), HasSubstr("AWS_SECRET_ACCESS_KEY"));
  }
}

TEST(PublishS3OptionsTest, AnEndpointWithoutAnS3OutputIsAUsageError) {
  gfapp::PublishOptions options;
  options.gameDir = "/nonexistent";
  options.version = "1.0.0";
  options.outDir = "/tmp/site";
  options.s3Endpoint = "http://127.0.0.1:9000";
  ::testing::internal::CaptureStderr();
  // The game folder does not exist either, so the usage code 2 shows that the options are checked
  // first.
  EXPECT_EQ(gfapp::Publish(options), 2);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("--s3-endpoint goes with --out s3://"));
}

}  // namespace
