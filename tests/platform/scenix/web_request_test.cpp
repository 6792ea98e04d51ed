// The web request against real servers on loopback: a small HTTP server owned by the test, and
// `openssl s_server` for HTTPS with a certificate made for the test. Frames are stepped until the request
// is done, with an overall deadline: that waits for the network, never for the host.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "platform/scenix/web_request_test_frames.h"
#include "platform/scenix/web_request_test_server.h"
#include "scenix/application.h"
#include "scenix/routine.h"
#include "scenix/web_request.h"
#include "scenix_test.h"
#include "common/scratch_dir.h"

// POSIX leaves the declaration of environ to the program. TlsServer passes it to posix_spawnp so
// that openssl inherits this process's environment.
extern char** environ;

namespace scenix_test {
namespace {

using scenix::WebRequest;
using Result = scenix::WebRequest::Result;

class WebRequestTest : public EngineTest {
 protected:
  // The result tells whether the condition came true before the deadline. Callers assert on it, so
  // a request that hangs fails the test at that point and its half-finished state is not examined.
  bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
    return StepFramesUntil(*clock, done, seconds);
  }
  // Sends the request as well as waiting for it, so it must not have been sent before: a second
  // send throws.
  bool Run(const std::shared_ptr<WebRequest>& request, double seconds = 10) {
    request->SendWebRequest();
    return StepUntil([&] { return request->isDone(); }, seconds);
  }

  // Each test has a server of its own, so its record of requests starts empty and Requests().at(0)
  // is the first one that test made.
  TestHttpServer server;
};

TEST_F(WebRequestTest, GetSendsHeadersAndReadsStatusHeadersAndBody) {
  server.Handle("/hello", [](const TestHttpRequest& request) {
    TestHttpResponse response;
    // The token is sent back in a response header, so one exchange shows that a request header
    // reached the server and that a response header reached the client.
    response.headers = {{"X-Echo", request.headers.count("X-Token") ? request.headers.at("X-Token") : "none"},
                        {"Content-Type", "text/plain"}};
    response.body = "hello world";
    return response;
  });
  auto request = WebRequest::Get(server.Url("/hello"));
  request->SetRequestHeader("X-Token", "abc");
  ASSERT_TRUE(Run(request));

  EXPECT_EQ(request->result(), Result::Success);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->downloadHandler->text(), "hello world");
  EXPECT_EQ(request->downloadedBytes(), 11u);
  EXPECT_EQ(request->downloadProgress(), 1.0f);
  // Header names are matched without regard to case, and a missing header gives nullopt, which can
  // be told apart from one with an empty value.
  EXPECT_EQ(request->GetResponseHeader("x-echo"), "abc");
  EXPECT_EQ(request->GetResponseHeader("CONTENT-TYPE"), "text/plain");
  EXPECT_EQ(request->GetResponseHeader("X-Missing"), std::nullopt);
  EXPECT_EQ(server.Requests().at(0).method, "GET");
}

TEST_F(WebRequestTest, PostSendsBodyAndContentTypeAndAnEmptyBodyAsLengthZero) {
  server.Serve("/check", "answer");
  auto withBody = WebRequest::Post(server.Url("/check"), R"({"v":"1.2.3"})", "application/json;charset=utf-8");
  auto empty = WebRequest::Post(server.Url("/check"), "", "application/json;charset=utf-8");
  withBody->SendWebRequest();
  empty->SendWebRequest();
  // Both requests are under way together and may reach the server in either order, so the checks
  // below count matching bodies and do not rely on positions.
  ASSERT_TRUE(StepUntil([&] { return withBody->isDone() && empty->isDone(); }));

  EXPECT_EQ(withBody->downloadHandler->text(), "answer");
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  for (const auto& received : requests) {
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.headers.at("Content-Type"), "application/json;charset=utf-8");
  }
  auto sent = [&](const std::string& body) {
    return std::count_if(requests.begin(), requests.end(), [&](const TestHttpRequest& r) { return r.body == body; });
  };
  EXPECT_EQ(sent(R"({"v":"1.2.3"})"), 1);
  EXPECT_EQ(sent(""), 1);
  for (const auto& received : requests) {
    if (received.body.empty()) {
      // A POST without a body must still announce a length of zero. If the header were missing
      // altogether, at() would throw and fail the test.
      EXPECT_EQ(received.headers.at("Content-Length"), "0");
    }
  }
}

TEST_F(WebRequestTest, ErrorStatusesKeepTheirBodyAndNameTheStatusLine) {
  struct Case {
    int status;
    std::string reason;
    std::string error;
  };
  // An empty error text marks the statuses that count as success. The 302 is given no Location
  // header, so there is nowhere to follow it to and it ends as an ordinary answer.
  for (const Case& c : {Case{404, "Not Found", "HTTP/1.1 404 Not Found"},
                        Case{500, "Internal Server Error", "HTTP/1.1 500 Internal Server Error"},
                        Case{302, "Found", ""}, Case{201, "Created", ""}}) {
    SCOPED_TRACE(c.status);
    // Serves the same path again on each pass, so every status is tested with its own body and
    // reason.
    server.Serve("/status", "body of " + std::to_string(c.status), c.status, c.reason);
    auto request = WebRequest::Get(server.Url("/status"));
    ASSERT_TRUE(Run(request));
    EXPECT_EQ(request->responseCode(), c.status);
    EXPECT_EQ(request->error(), c.error);
    EXPECT_EQ(request->result(), c.error.empty() ? Result::Success : Result::ProtocolError);
    EXPECT_EQ(request->downloadHandler->text(), "body of " + std::to_string(c.status));
  }
}

TEST_F(WebRequestTest, ConnectionFailuresHaveNoStatus) {
  // The temporary server is destroyed at the end of this statement, which leaves a port number
  // that was free a moment ago.
  int port = TestHttpServer().port();  // listened on and closed again: nothing answers there now
  auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/x");
  ASSERT_TRUE(Run(refused));
  EXPECT_EQ(refused->result(), Result::ConnectionError);
  EXPECT_EQ(refused->error(), "Cannot connect to destination host");
  // No status line was ever received, so the code stays 0. An unsupported scheme is reported as
  // the same kind of result, with a different text.
  EXPECT_EQ(refused->responseCode(), 0);

  auto badScheme = WebRequest::Get("ftp://127.0.0.1/x");
  ASSERT_TRUE(Run(badScheme));
  EXPECT_EQ(badScheme->result(), Result::ConnectionError);
  EXPECT_EQ(badScheme->error(), "Unsupported Protocol");
}

TEST_F(WebRequestTest, FileHandlerStreamsIntoANewFolderAndReportsProgressOnTheWay) {
  gftest::ScratchDir dir;
  std::string body(64 * 1024, 'a');
  // The two halves differ, so a piece written twice, lost or put in the wrong place would show
  // when the file is compared.
  body.replace(32 * 1024, 32 * 1024, std::string(32 * 1024, 'b'));
  // The server sends the first 16 KiB and holds the rest until Release(), which gives the test a
  // steady point at which to look at the progress.
  server.ServeHeld("/big.bin", body, {16 * 1024});
  auto request = WebRequest::Get(server.Url("/big.bin"));
  auto file = std::make_shared<scenix::DownloadHandlerFile>(dir.Path("deep/er/big.bin"));
  request->downloadHandler = file;
  request->SendWebRequest();

  ASSERT_TRUE(StepUntil([&] { return request->downloadedBytes() == 16 * 1024; }));
  Frames(3);
  EXPECT_FALSE(request->isDone());
  // 16 KiB of the announced 64 KiB is 0.25. The frames stepped before this check show that the
  // request waits and does not finish early.
  EXPECT_FLOAT_EQ(request->downloadProgress(), 0.25f);

  server.Release();
  ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
  EXPECT_EQ(request->result(), Result::Success);
  EXPECT_EQ(dir.Read("deep/er/big.bin"), body);
  // A file handler writes the body to disk and offers no text, so the content has to be read from
  // the file.
  EXPECT_EQ(request->downloadHandler->text(), "");
}

TEST_F(WebRequestTest, FileHandlerThatCannotCreateItsFileFailsAsDataProcessing) {
  gftest::ScratchDir dir;
  dir.Write("blocker", "a file where a folder should be");
  server.Serve("/x", "x");
  auto request = WebRequest::Get(server.Url("/x"));
  // The path needs "blocker" to be a folder, but it is a file, so neither the folder nor the file
  // can be created.
  request->downloadHandler = std::make_shared<scenix::DownloadHandlerFile>(dir.Path("blocker/x.bin"));
  request->SendWebRequest();
  // No frame has been stepped: the failure is found inside SendWebRequest itself, before anything
  // goes out, which is why the server has seen no request.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->result(), Result::DataProcessingError);
  EXPECT_THAT(request->error(), ::testing::HasSubstr("blocker/x.bin"));
  EXPECT_EQ(server.Requests().size(), 0u);
}

TEST_F(WebRequestTest, TimeoutEndsAHeldResponse) {
  server.ServeHeld("/held", "0123456789", {2});
  auto request = WebRequest::Get(server.Url("/held"));
  // Shorter than the ten seconds Run allows, so it is the request's own limit that ends it and not
  // the test's deadline.
  request->timeout = 1;
  ASSERT_TRUE(Run(request, 10));
  EXPECT_EQ(request->result(), Result::ConnectionError);
  EXPECT_EQ(request->error(), "Request timeout");
  // The status line and two bytes arrived before the time ran out, so the code is known although
  // the result is a connection error.
  EXPECT_EQ(request->responseCode(), 200);
}

TEST_F(WebRequestTest, AbortEndsAtOnceAndTheRequestStaysEnded) {
  server.ServeHeld("/held", "0123456789", {4});
  auto request = WebRequest::Get(server.Url("/held"));
  request->SendWebRequest();
  // Waits for the first four bytes so that the abort hits a transfer in progress and not one that
  // has yet to connect.
  ASSERT_TRUE(StepUntil([&] { return request->downloadedBytes() == 4; }));
  request->Abort();
  // Abort finishes the request within the call, with no frame needed in between.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->result(), Result::ConnectionError);
  EXPECT_EQ(request->error(), "Request aborted");

  server.Release();
  // The server now sends the rest. These frames give late data a chance to arrive, and neither the
  // error nor the byte count may change.
  Frames(5);
  EXPECT_EQ(request->error(), "Request aborted");
  EXPECT_EQ(request->downloadedBytes(), 4u);
  request->Dispose();
  EXPECT_THROW(request->SendWebRequest(), std::logic_error);
}

TEST_F(WebRequestTest, RedirectsAreFollowedWithinTheLimit) {
  auto redirect = [](std::string to) {
    // The target is captured by value because the handler is kept by the server and runs long
    // after this call has returned.
    return [to](const TestHttpRequest&) {
      TestHttpResponse response;
      response.status = 302;
      response.reason = "Found";
      response.headers = {{"Location", to}, {"X-Hop", "yes"}};
      return response;
    };
  };
  server.Handle("/a", redirect("/b"));
  server.Handle("/b", redirect("/final"));
  server.Serve("/final", "arrived");
  server.Handle("/loop", redirect("/loop"));
  server.Handle("/to-file", redirect("file:///etc/passwd"));

  auto followed = WebRequest::Get(server.Url("/a"));
  ASSERT_TRUE(Run(followed));
  EXPECT_EQ(followed->result(), Result::Success);
  EXPECT_EQ(followed->downloadHandler->text(), "arrived");
  EXPECT_EQ(followed->GetResponseHeader("X-Hop"), std::nullopt);  // the headers of the last response only

  auto looping = WebRequest::Get(server.Url("/loop"));
  ASSERT_TRUE(Run(looping));
  EXPECT_EQ(looping->error(), "Redirect limit exceeded");
  // The first request is not a redirect, so the server sees one more request than the limit allows
  // redirects.
  EXPECT_EQ(server.RequestCount("/loop"), WebRequest::kDefaultRedirectLimit + 1);

  auto shortLimit = WebRequest::Get(server.Url("/a"));
  // Going from /a to /b uses up the one redirect allowed, and the step from /b to /final is the
  // one that fails.
  shortLimit->redirectLimit = 1;
  ASSERT_TRUE(Run(shortLimit));
  EXPECT_EQ(shortLimit->error(), "Redirect limit exceeded");

  auto toFile = WebRequest::Get(server.Url("/to-file"));
  ASSERT_TRUE(Run(toFile));
  // A redirect must not leave HTTP for the local file system: the request fails and none of the
  // file's content shows up as a body.
  EXPECT_EQ(toFile->result(), Result::ConnectionError);
  EXPECT_EQ(toFile->downloadHandler->text(), "");
}

TEST_F(WebRequestTest, ARoutineWaitsOnTheOperationUntilTheRequestIsDone) {
  server.Serve("/x", "payload");
  auto host = scenix::GameObject::Create("Host")->AddComponent<Recorder>(events, "Host");
  std::string seen;
  // The request and the output pointer are parameters and not captures, because a coroutine copies
  // its parameters into its own frame, while captures stay in the lambda object. The string behind
  // out must outlive the routine.
  auto body = [](std::shared_ptr<WebRequest> request, std::string* out) -> scenix::Routine {
    co_yield request->SendWebRequest();
    *out = request->isDone() ? request->downloadHandler->text() : "not done";
  };
  auto request = WebRequest::Get(server.Url("/x"));
  host->StartCoroutine(body(request, &seen));
  // The routine has run as far as its first wait and no further, so nothing has been written yet.
  EXPECT_EQ(seen, "");
  ASSERT_TRUE(StepUntil([&] { return !seen.empty(); }));
  EXPECT_EQ(seen, "payload");
}

TEST_F(WebRequestTest, RequestHeadersAreCheckedAndFixedOnceSent) {
  auto request = WebRequest::Get(server.Url("/x"));
  // A line break inside a value would end the header and start another one, and a colon would
  // split the name, so both are refused when the header is set and not when it is sent.
  EXPECT_THROW(request->SetRequestHeader("X-A", "1\r\nInjected: yes"), std::invalid_argument);
  EXPECT_THROW(request->SetRequestHeader("Bad:Name", "1"), std::invalid_argument);
  request->SetRequestHeader("X-A", "1");
  request->SendWebRequest();
  // Once sent, a request can be neither changed nor sent again. This is a logic_error, where a
  // malformed header is an invalid_argument.
  EXPECT_THROW(request->SetRequestHeader("X-B", "2"), std::logic_error);
  EXPECT_THROW(request->SendWebRequest(), std::logic_error);
  ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
  EXPECT_EQ(server.Requests().at(0).headers.count("Injected"), 0u);
}

TEST_F(WebRequestTest, ARequestNobodyHoldsStillCompletesAndIsFreed) {
  server.Serve("/x", "x");
  auto held = WebRequest::Get(server.Url("/x"));
  std::weak_ptr<WebRequest> request = held;
  held->SendWebRequest();
  // The test gives up its one strong pointer while the request is under way. From here on the
  // request must be kept alive elsewhere until it is done, and then let go.
  held.reset();
  EXPECT_FALSE(request.expired());
  // Expiry doubles as the sign of completion, since no pointer is left through which isDone()
  // could be asked.
  ASSERT_TRUE(StepUntil([&] { return request.expired(); }));
  EXPECT_EQ(server.RequestCount("/x"), 1);
}

// An endless answer ends at the limit, whether the body goes to memory (the default limit) or to a file.
TEST_F(WebRequestTest, AnEndlessAnswerFailsAtTheBodyLimitAndKeepsNoMore) {
  gftest::ScratchDir dir;
  server.ServeEndless("/flood");
  auto inMemory = WebRequest::Get(server.Url("/flood"));
  // 64u << 20 is 67,108,864 bytes, or 64 MiB.
  EXPECT_EQ(inMemory->maxBodySize(), 64u << 20);
  auto toFile = WebRequest::Get(server.Url("/flood"));
  toFile->SetMaxBodySize(300 * 1000);
  toFile->downloadHandler = std::make_shared<scenix::DownloadHandlerFile>(dir.Path("flood.bin"));
  toFile->SendWebRequest();
  // This one gets a longer deadline because the full 64 MiB has to arrive before it fails. The
  // file request was sent first and advances during the same frames.
  ASSERT_TRUE(Run(inMemory, 60));
  ASSERT_TRUE(StepUntil([&] { return toFile->isDone(); }));

  for (const auto& request : {inMemory, toFile}) {
    EXPECT_EQ(request->result(), Result::DataProcessingError);
    EXPECT_EQ(request->error(),
              "Response body larger than the limit of " + std::to_string(request->maxBodySize()) + " bytes");
    EXPECT_LE(request->downloadedBytes(), request->maxBodySize());
    // More than half of the limit must have been taken in, which shows that the body was cut off
    // on the way and not refused at the start.
    EXPECT_GT(request->downloadedBytes(), request->maxBodySize() / 2);
  }
  // The byte count reported must match what was kept, in memory and in the file.
  EXPECT_EQ(inMemory->downloadHandler->text().size(), inMemory->downloadedBytes());
  EXPECT_EQ(dir.Read("flood.bin").size(), toFile->downloadedBytes());
}

TEST_F(WebRequestTest, TheBodyLimitTakesABodyOfExactlyItsSizeAndRefusesAnAnnouncedLongerOne) {
  server.Serve("/thousand", std::string(1000, 'k'));
  auto exact = WebRequest::Get(server.Url("/thousand"));
  exact->SetMaxBodySize(1000);
  auto over = WebRequest::Get(server.Url("/thousand"));
  // One byte below the length of the body, next to a limit that equals it: the limit itself is
  // still allowed.
  over->SetMaxBodySize(999);
  ASSERT_TRUE(Run(exact));
  ASSERT_TRUE(Run(over));
  EXPECT_EQ(exact->result(), Result::Success);
  EXPECT_EQ(exact->downloadHandler->text().size(), 1000u);
  EXPECT_EQ(over->result(), Result::DataProcessingError);
  EXPECT_EQ(over->downloadedBytes(), 0u);  // refused on the announced length, before any byte is kept
  EXPECT_EQ(over->downloadHandler->text(), "");

  // The limit is fixed once the request has been sent. Zero is refused even before that and does
  // not stand for "no limit".
  EXPECT_THROW(exact->SetMaxBodySize(5000), std::logic_error);
  EXPECT_THROW(WebRequest::Get("http://127.0.0.1/")->SetMaxBodySize(0), std::invalid_argument);
}

// An HTTPS server with a certificate made for this test, which no system store trusts.
class TlsServer {
 public:
  // Makes the key and certificate in dir, starts openssl with its output on a pipe and returns
  // once the server has printed its port, so a finished object is ready for connections.
  explicit TlsServer(const gftest::ScratchDir& dir) : cert_(dir.Path("cert.pem")) {
    std::string key = dir.Path("key.pem");
    // The certificate signs itself, so it can also serve as the CA file. The address goes into
    // subjectAltName because clients connect to an IP and check it there. -nodes leaves the key
    // without a passphrase, which nobody could type in.
    std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
                       "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" + key +
                       "' -out '" + cert_ + "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl req failed");
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions run in the child, in this order: its standard output becomes the write end of
    // the pipe, its copy of the read end is closed and its error output is dropped.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Port 0 lets the system pick a free port, so runs side by side do not collide. -www makes the
    // server answer a GET with a status page that names s_server, which the test looks for.
    std::vector<std::string> args = {"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", cert_,
                                     "-key", key, "-www"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change or go away before the spawn.
    // The list ends with a null pointer, as the call requires.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "openssl", &actions, nullptr, argv.data(), environ) != 0) {
      throw std::runtime_error("cannot start openssl s_server");
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // The parent's write end is closed by now, so if openssl exits early the loop below reads the
    // end of the stream and stops; with that end still open it would wait forever.
    output_ = ::fdopen(out[0], "r");
    char line[256];
    while (std::fgets(line, sizeof line, output_) != nullptr) {
      std::string text(line);
      if (text.rfind("ACCEPT ", 0) == 0) {
        port_ = std::stoi(text.substr(text.rfind(':') + 1));
        break;
      }
    }
    // Still 0 when the output ended without an ACCEPT line.
    if (port_ == 0) throw std::runtime_error("openssl s_server did not start");
  }
  ~TlsServer() {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    // waitpid has collected the child by now, so it leaves no zombie and can no longer write to
    // the pipe when this end is closed.
    std::fclose(output_);
  }
  // The object owns a process and a stream; a copy would stop and close them a second time.
  TlsServer(const TlsServer&) = delete;
  TlsServer& operator=(const TlsServer&) = delete;

  std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }
  const std::string& certificate() const { return cert_; }

 private:
  std::string cert_;
  pid_t pid_ = 0;
  std::FILE* output_ = nullptr;
  // 0 means that no port has been read yet.
  int port_ = 0;
};

class WebRequestTlsTest : public WebRequestTest {
 protected:
  void SetUp() override {
    WebRequestTest::SetUp();
    // The application settings are shared by the whole process, so they are saved before a test
    // points them at its own game folder, and put back in TearDown.
    saved_ = scenix::Application::Settings();
  }
  void TearDown() override {
    scenix::Application::Configure(saved_);
    WebRequestTest::TearDown();
  }
  // A game folder whose build settings say `settings`.
  void UseGame(const std::string& name, const std::string& settings) {
    dir.Write(name + "/ProjectSettings/host.json", settings);
    // Starts from the saved settings and not the current ones, so a second call in one test
    // carries nothing over from the first.
    auto app = saved_;
    app.gameDir = dir.Path(name);
    scenix::Application::Configure(app);
  }

  // Holds the game folders as well as the TLS server's key and certificate.
  gftest::ScratchDir dir;

 private:
  scenix::ApplicationSettings saved_;
};

TEST_F(WebRequestTlsTest, AnUntrustedCertificateIsRefusedAndTheCaFileSettingTrustsIt) {
  TlsServer tls(dir);
  // These settings name no CA file, so the certificate has nothing to vouch for it and the
  // connection must fail before any content is read.
  UseGame("plain", R"({"updateServerBaseAddress": "https://x.invalid/s01/hotfix/develop"})");
  auto refused = WebRequest::Get(tls.Url());
  ASSERT_TRUE(Run(refused));
  EXPECT_EQ(refused->result(), Result::ConnectionError);
  EXPECT_EQ(refused->error(), "Unable to complete SSL connection");
  EXPECT_EQ(refused->downloadHandler->text(), "");

  // The same server and certificate again, with the certificate's own path as the CA file. The
  // setting has to take effect for the next request within the same process.
  UseGame("studio", R"({"trustedCaFile": ")" + tls.certificate() + R"("})");
  auto trusted = WebRequest::Get(tls.Url());
  ASSERT_TRUE(Run(trusted));
  EXPECT_EQ(trusted->result(), Result::Success) << trusted->error();
  EXPECT_EQ(trusted->responseCode(), 200);
  EXPECT_THAT(trusted->downloadHandler->text(), ::testing::HasSubstr("s_server"));
}

TEST_F(WebRequestTlsTest, TheCaFileSettingIsReadRelativeToTheGameFolder) {
  TlsServer tls(dir);
  UseGame("game", R"({"trustedCaFile": "studio-ca.pem"})");
  // copy_file does not create folders, so this has to follow UseGame, which makes the game folder
  // by writing the settings into it. The settings give a bare file name, so it is found only if it
  // is looked up from that folder.
  std::filesystem::copy_file(tls.certificate(), dir.Path("game/studio-ca.pem"));
  auto trusted = WebRequest::Get(tls.Url());
  ASSERT_TRUE(Run(trusted));
  EXPECT_EQ(trusted->result(), Result::Success) << trusted->error();
}

}  // namespace
}  // namespace scenix_test
