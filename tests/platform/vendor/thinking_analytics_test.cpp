// The analytics client stand-in: the queue on disk, batches over HTTPS, failed sends, restarts,
// automatic events, event content.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "common/scratch_dir.h"
#include "platform/scenix/web_request_test_frames.h"
#include "scenix/application.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/scene_manager.h"
#include "tls_front.h"
#include "vendor/analytics_client.h"
#include "vendor/thinking_analytics.h"

namespace {

using ::testing::ElementsAre;
using vendor::ThinkingAnalyticsAPI;
using vendor::Token;

// Runs the analytics client against a loopback HTTP server behind a TLS front and compares three
// views of the same events: those pending in memory, the lines of the queue file, and the batches
// the server received. The fixture starts a fresh engine and client over a scratch folder that
// outlives each restart. A test picks a server through Start, tracks events, then steps frames by
// hand, so intervals and retry delays run on the manual clock while the network runs in real time.
// Server threads share the batch list and the failure switch with the test thread.
constexpr const char* kAppId = "0123456789abcdef0123456789abcdef";

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenix::Log::SetConsoleOutput(false);
    saved_ = scenix::Application::Settings();
    // Runs on the server's connection threads. A batch answered with 503 is recorded too, so batch
    // counts are counts of attempts, not of deliveries.
    http.Handle("/sync", [this](const TestHttpRequest& request) {
      TestHttpResponse response;
      if (failing) {
        response.status = 503;
        response.reason = "Service Unavailable";
      }
      response.body = R"({"code":0})";
      std::lock_guard lock(mutex_);
      batches.push_back(nlohmann::json::parse(request.body));
      return response;
    });
    Restart();
  }
  void TearDown() override {
    ThinkingAnalyticsAPI::ResetForTests();
    scenix::Engine::ResetForTests();
    scenix::Application::Configure(saved_);
  }

  // A new process: memory is gone, the data folder and the build settings stay. The game trusts the
  // test's certificate unless told otherwise.
  void Restart(bool trustCertificate = true) {
    // The scratch folder, the server and the recorded batches are left alone, so batch numbers run
    // on across a restart. The engine reset replaces the clock, and the component has to be
    // created again after it.
    ThinkingAnalyticsAPI::ResetForTests();
    clock = scenix::Engine::ResetForTests();
    dir.Write("game/ProjectSettings/host.json",
              trustCertificate ? nlohmann::json{{"trustedCaFile", https.certificate()}}.dump() : "{}");
    auto settings = saved_;
    settings.gameDir = dir.Path("game");
    settings.persistentDataPath = dir.Path("data");
    scenix::Application::Configure(settings);
    scenix::GameObject::Create("ThinkingAnalytics")->AddComponent<ThinkingAnalyticsAPI>();
  }

  void Start(const std::string& server) { ThinkingAnalyticsAPI::StartThinkingAnalytics(Token(kAppId, server)); }

  // Each event must hold the name key: operator[] on a const json must not be given a missing one.
  std::vector<std::string> Names(const std::vector<nlohmann::json>& events) const {
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e["#event_name"]);
    return names;
  }
  // Follows from the data path set in Restart and the app id used in Start, relative to the
  // scratch folder.
  std::string QueueFile() const { return std::string("data/ThinkingAnalytics/ta_") + kAppId + ".jsonl"; }
  size_t BatchCount() {
    std::lock_guard lock(mutex_);
    return batches.size();
  }
  // Steps frames until the client has had `count` answers and has handled the last one.
  bool StepUntilBatches(size_t count) {
    // The server records a batch before it sends the answer, so the count alone would let a test
    // go on while the client still waits for the reply.
    return StepFramesUntil(*clock, [&] { return BatchCount() >= count && !ThinkingAnalyticsAPI::IsSending(); });
  }
  // One frame without waiting for the network, for checks that nothing gets sent.
  void Frame() {
    clock->Advance(0.02);
    scenix::Engine::Get().Step();
  }

  gftest::ScratchDir dir;
  TestHttpServer http;
  // Members are built in the order of declaration, so the folder and the listening server must
  // stay above the front that takes them.
  TlsFront https{dir, http.port()};
  std::shared_ptr<scenix::ManualClock> clock;
  std::atomic<bool> failing{false};
  // Guards batches. It is not recursive, so a test must not call BatchCount or StepUntilBatches
  // while holding it.
  std::mutex mutex_;
  std::vector<nlohmann::json> batches;

 private:
  scenix::ApplicationSettings saved_;
};

TEST_F(AnalyticsTest, EventsSurviveAFailedSendAndARestartAndLeaveOnlyWhenDelivered) {
  failing = true;
  Start(https.Url());
  for (const char* name : {"level_start", "level_end", "purchase"}) ThinkingAnalyticsAPI::Track(name);
  // Three events are fewer than the twenty of a full batch, so the test asks for the send instead
  // of stepping through the interval.
  ThinkingAnalyticsAPI::Flush();
  ASSERT_TRUE(StepUntilBatches(1));
  EXPECT_THAT(Names(ThinkingAnalyticsAPI::PendingEvents()), ElementsAre("level_start", "level_end", "purchase"));
  const std::string queued = dir.Read(QueueFile());
  EXPECT_EQ(std::count(queued.begin(), queued.end(), '\n'), 3);

  Restart();
  failing = false;
  Start(https.Url());
  EXPECT_EQ(ThinkingAnalyticsAPI::PendingEvents().size(), 3u);
  ThinkingAnalyticsAPI::Flush();
  ASSERT_TRUE(StepUntilBatches(2));
  EXPECT_TRUE(ThinkingAnalyticsAPI::PendingEvents().empty());
  EXPECT_EQ(dir.Read(QueueFile()), "");
  std::lock_guard lock(mutex_);
  // Index 0 is the refused attempt from before the restart; index 1 is the delivery.
  EXPECT_EQ(batches[1]["#app_id"], kAppId);
  EXPECT_THAT(Names(batches[1]["data"].get<std::vector<nlohmann::json>>()),
              ElementsAre("level_start", "level_end", "purchase"));
}

TEST_F(AnalyticsTest, AServerWithAnUntrustedCertificateGetsNothingAndTheEventsStay) {
  // SetUp has already started with the certificate trusted; this second start overwrites the host
  // settings with an empty object.
  Restart(/*trustCertificate=*/false);
  Start(https.Url());
  ThinkingAnalyticsAPI::Track("secret_stuff");
  ThinkingAnalyticsAPI::Flush();
  scenix::LogCapture log;
  // No batch can be counted here, so the wait ends on the client's warning.
  ASSERT_TRUE(StepFramesUntil(*clock, [&] { return log.Contains(scenix::LogLevel::Warning, "stay queued"); }));
  EXPECT_EQ(BatchCount(), 0u);
  EXPECT_EQ(ThinkingAnalyticsAPI::PendingEvents().size(), 1u);
}

// A full queue would go out every frame; after a failure it waits, longer after each failure in a row.
TEST_F(AnalyticsTest, FailedBatchesBackOffWithAGrowingDelayAndKeepTheirEvents) {
  failing = true;
  Start(https.Url());
  for (int i = 0; i < 45; ++i) ThinkingAnalyticsAPI::Track("tick", {{"n", i}});
  ASSERT_TRUE(StepUntilBatches(1));
  // Pairs the delay after the latest failure with the total of attempts once the retry is made.
  // The name batches hides the fixture's list inside the loop.
  for (auto [waited, batches] : std::vector<std::pair<double, size_t>>{{15, 2}, {30, 3}}) {
    // For 15 s: 14.8 plus five frames of 0.02 gives 14.9, still too early; another 0.1 reaches
    // 15.0, and the frames stepped next carry it past.
    clock->Advance(waited - 0.2);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(ThinkingAnalyticsAPI::IsSending()) << "retried before " << waited << " s";
    EXPECT_EQ(BatchCount(), batches - 1);
    clock->Advance(0.1);
    ASSERT_TRUE(StepUntilBatches(batches)) << "no retry after " << waited << " s";
  }
  EXPECT_EQ(ThinkingAnalyticsAPI::PendingEvents().size(), 45u);

  failing = false;
  // Three failures in a row double the delay from 15 to 30 to 60 seconds.
  clock->Advance(60);
  ASSERT_TRUE(StepUntilBatches(4));
  ASSERT_TRUE(StepUntilBatches(5));  // delivered: the next full batch goes at once again
  EXPECT_EQ(ThinkingAnalyticsAPI::PendingEvents().size(), 5u);

  EXPECT_EQ(vendor::detail::AnalyticsClient::RetryDelay(1), ThinkingAnalyticsAPI::kFlushIntervalSeconds);
  // 15 doubled five times is 480; the seventh failure already meets the cap, and a huge count must
  // stay there.
  EXPECT_EQ(vendor::detail::AnalyticsClient::RetryDelay(6), 480);
  EXPECT_EQ(vendor::detail::AnalyticsClient::RetryDelay(7), vendor::detail::AnalyticsClient::kMaxRetrySeconds);
  EXPECT_EQ(vendor::detail::AnalyticsClient::RetryDelay(1000), vendor::detail::AnalyticsClient::kMaxRetrySeconds);
}

TEST_F(AnalyticsTest, EventsGoInBatchesOfTwentyWithoutWaitingForTheInterval) {
  Start(https.Url());
  for (int i = 0; i < 45; ++i) ThinkingAnalyticsAPI::Track("tick", {{"n", i}});
  ASSERT_TRUE(StepUntilBatches(2));
  EXPECT_EQ(ThinkingAnalyticsAPI::PendingEvents().size(), 5u);  // under a batch: waits for the interval
  clock->Advance(ThinkingAnalyticsAPI::kFlushIntervalSeconds);
  ASSERT_TRUE(StepUntilBatches(3));
  std::lock_guard lock(mutex_);
  EXPECT_EQ(batches[0]["data"].size(), 20u);
  // The first batch holds n from 0 to 19, so the second begins at 20 and the last carries 40 to
  // 44.
  EXPECT_EQ(batches[1]["data"][0]["properties"]["n"], 20);
  EXPECT_EQ(batches[2]["data"].size(), 5u);
}

TEST_F(AnalyticsTest, WithoutAServerTheEventsStayOnTheDevice) {
  Start("");
  ThinkingAnalyticsAPI::Track("offline");
  ThinkingAnalyticsAPI::Flush();
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(http.RequestCount("/sync"), 0);
  EXPECT_THAT(dir.Read(QueueFile()), ::testing::HasSubstr("\"offline\""));
}

TEST_F(AnalyticsTest, AnEventCarriesTheIdentityTheTimeAndTheMergedProperties) {
  Start("");
  ThinkingAnalyticsAPI::Identify("device-1");
  ThinkingAnalyticsAPI::SetSuperProperties({{"channel", "store"}, {"level", 1}});
  // Sets level both as a super property and on the event; the event's own 7 must win over 1.
  ThinkingAnalyticsAPI::Track("with_super", {{"level", 7}});
  ThinkingAnalyticsAPI::ClearSuperProperties();
  ThinkingAnalyticsAPI::Track("after_clear");
  const auto events = ThinkingAnalyticsAPI::PendingEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["#distinct_id"], "device-1");
  EXPECT_EQ(events[0]["#type"], "track");
  EXPECT_EQ(events[0]["properties"]["channel"], "store");
  EXPECT_EQ(events[0]["properties"]["level"], 7);
  EXPECT_FALSE(events[1]["properties"].contains("channel"));
  EXPECT_THAT(events[0]["#time"].get<std::string>(),
              ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}[.][0-9]{3}"));
  EXPECT_NE(events[0]["#uuid"], events[1]["#uuid"]);
}

TEST_F(AnalyticsTest, AutomaticEventsInstallOnceStartSceneLoadsAndEnd) {
  Start("");
  ThinkingAnalyticsAPI::EnableAutoTrack(vendor::ALL, {{"build", "test"}});
  // The scene load and the quit are signalled by hand, so the order of the events is fixed.
  scenix::SceneManager::NotifySceneLoaded(scenix::SceneManager::GetActiveScene(), scenix::LoadSceneMode::Single);
  scenix::Engine::Get().SendApplicationQuit();
  EXPECT_THAT(Names(ThinkingAnalyticsAPI::PendingEvents()),
              ElementsAre("ta_app_install", "ta_app_start", "ta_scene_loaded", "ta_app_end"));
  EXPECT_EQ(ThinkingAnalyticsAPI::PendingEvents()[1]["properties"]["build"], "test");

  Restart();
  Start("");
  ThinkingAnalyticsAPI::EnableAutoTrack(vendor::APP_INSTALL);  // not the first start any more
  // The four events come back from the queue file; a second install event would make five.
  EXPECT_EQ(ThinkingAnalyticsAPI::PendingEvents().size(), 4u);
}

TEST_F(AnalyticsTest, TrackingBeforeStartAndASecondStartAreRefused) {
  scenix::LogCapture log;
  ThinkingAnalyticsAPI::Track("early");
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "before StartThinkingAnalytics"));
  Start("");
  Start(https.Url());
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Warning, "already started"));
  // The app id must not show up in any captured message, including those about the refused calls.
  for (const auto& entry : log.Entries()) EXPECT_THAT(entry.text, ::testing::Not(::testing::HasSubstr(kAppId)));
}

TEST_F(AnalyticsTest, ALineOfTheQueueFileThatIsNotAnEventIsDropped) {
  // Written before Start so that the client finds it. The second line does not parse; the third is
  // valid JSON but an array, not an object. Each costs one warning.
  dir.Write(QueueFile(), "{\"#event_name\":\"kept\"}\nnot json\n[1]\n");
  scenix::LogCapture log;
  Start("");
  EXPECT_THAT(Names(ThinkingAnalyticsAPI::PendingEvents()), ElementsAre("kept"));
  EXPECT_EQ(log.Count(scenix::LogLevel::Warning), 2);
}

}  // namespace
