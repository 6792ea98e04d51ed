// ThinkingAnalyicsInit: the build settings it accepts and refuses, and what it starts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "common/scratch_dir.h"
#include "scenix/application.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/system_info.h"
#include "scenix/transform.h"
#include "services/thinking_analyics_init.h"
#include "vendor/thinking_analytics.h"

namespace {

using vendor::ThinkingAnalyticsAPI;

// Meets each condition that the refused identifiers below break one at a time: 32 characters, all
// lowercase hexadecimal digits.
constexpr const char* kAppId = "9f86d081884c7d659a2feaa0c55ad015";

class ThinkingAnalyicsInitTest : public ::testing::Test {
 protected:
  // The application settings are process-wide and StartWith replaces them, so they are saved
  // before anything else and put back last in TearDown.
  void SetUp() override {
    scenix::Log::SetConsoleOutput(false);
    saved_ = scenix::Application::Settings();
    clock = scenix::Engine::ResetForTests();
    ThinkingAnalyticsAPI::ResetForTests();
  }
  void TearDown() override {
    ThinkingAnalyticsAPI::ResetForTests();
    scenix::Engine::ResetForTests();
    scenix::Application::Configure(saved_);
  }

  // Builds a game whose settings are these, then lets an init component start.
  std::shared_ptr<scenix::GameObject> StartWith(const nlohmann::json& settings) {
    // Order matters: the settings file is written and the application pointed at its directory
    // before the component exists, so that its start sees this game's values. Events go to the
    // data directory beside it, inside the scratch directory. The single step at the end gives the
    // component its first frame.
    dir.Write("game/ProjectSettings/host.json", settings.dump());
    auto app = saved_;
    app.gameDir = dir.Path("game");
    app.persistentDataPath = dir.Path("data");
    scenix::Application::Configure(app);
    auto holder = scenix::GameObject::Create("Services");
    holder->AddComponent<ThinkingAnalyicsInit>();
    clock->Advance(1.0 / 60);
    scenix::Engine::Get().Step();
    return holder;
  }

  gftest::ScratchDir dir;
  std::shared_ptr<scenix::ManualClock> clock;

 private:
  scenix::ApplicationSettings saved_;
};

TEST_F(ThinkingAnalyicsInitTest, StartsTheClientUnderItsOwnObjectWithTheDeviceAndAutomaticEvents) {
  auto holder = StartWith({{"analyticsAppId", kAppId}, {"analyticsServerUrl", "https://ta.example.invalid"}});
  ASSERT_TRUE(ThinkingAnalyticsAPI::IsStarted());
  auto child = holder->transform().Find("ThinkingAnalytics");
  ASSERT_NE(child, nullptr);
  EXPECT_NE(child->gameObject().GetComponent<ThinkingAnalyticsAPI>(), nullptr);
  // The size is asserted first because the lines below index the list. The install event comes
  // before the start event, and the start event already carries the device identifier.
  const auto events = ThinkingAnalyticsAPI::PendingEvents();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0]["#event_name"], "ta_app_install");
  EXPECT_EQ(events[1]["#event_name"], "ta_app_start");
  EXPECT_EQ(events[1]["#distinct_id"], scenix::SystemInfo::deviceUniqueIdentifier());
}

// An empty address is accepted, unlike a malformed one. The client starts and writes its events to
// a file named after the identifier, under the persistent data path.
TEST_F(ThinkingAnalyicsInitTest, WithoutAServerAddressTheEventsStayOnTheDevice) {
  StartWith({{"analyticsAppId", kAppId}, {"analyticsServerUrl", ""}});
  EXPECT_TRUE(ThinkingAnalyticsAPI::IsStarted());
  EXPECT_TRUE(dir.Exists(std::string("data/ThinkingAnalytics/ta_") + kAppId + ".jsonl"));
}

TEST_F(ThinkingAnalyicsInitTest, SettingsThatCannotBeUsedAreRefusedWithOneClearLine) {
  const struct {
    const char* why;
    nlohmann::json settings;
    const char* line;
  } cases[] = {
      {"no identifier", {{"analyticsServerUrl", "https://ta.example.invalid"}}, "\"analyticsAppId\""},
      {"upper case", {{"analyticsAppId", "9F86D081884C7D659A2FEAA0C55AD015"}}, "\"analyticsAppId\""},
      {"31 characters", {{"analyticsAppId", "9f86d081884c7d659a2feaa0c55ad01"}}, "\"analyticsAppId\""},
      {"not hexadecimal", {{"analyticsAppId", "9f86d081884c7d659a2feaa0c55adz15"}}, "\"analyticsAppId\""},
      {"plain http", {{"analyticsAppId", kAppId}, {"analyticsServerUrl", "http://ta.example.invalid"}}, "https://"},
      {"no host", {{"analyticsAppId", kAppId}, {"analyticsServerUrl", "https://"}}, "https://"},
      {"not a text", {{"analyticsAppId", 42}}, "\"analyticsAppId\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The client's state outlives a pass, so it is reset for each case; the new capture likewise
    // limits the error count to this case.
    ThinkingAnalyticsAPI::ResetForTests();
    scenix::LogCapture log;
    StartWith(c.settings);
    EXPECT_FALSE(ThinkingAnalyticsAPI::IsStarted());
    // Exactly one error is allowed, so a refusal must not set off further messages from later
    // steps.
    ASSERT_EQ(log.Count(scenix::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, c.line));
    // Nine leading characters are enough to fail the check, so even a shortened identifier may not
    // be quoted in a refusal.
    for (const auto& entry : log.Entries()) EXPECT_THAT(entry.text, ::testing::Not(::testing::HasSubstr("9f86d0818")));
  }
}

TEST_F(ThinkingAnalyicsInitTest, TheIdentifierNeverReachesTheLogInFull) {
  // The capture opens before the start so that it covers every line written during start-up. The
  // settings name no server address at all, and the client still starts.
  scenix::LogCapture log;
  StartWith({{"analyticsAppId", kAppId}});
  ASSERT_TRUE(ThinkingAnalyticsAPI::IsStarted());
  for (const auto& entry : log.Entries()) {
    EXPECT_THAT(entry.text, ::testing::Not(::testing::HasSubstr(kAppId)));
    EXPECT_THAT(entry.text, ::testing::Not(::testing::HasSubstr(scenix::SystemInfo::deviceUniqueIdentifier())));
  }
}

}  // namespace
