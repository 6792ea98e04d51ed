#pragma once
// The ThinkingAnalytics client library as the host meets it: the library's component, a token (app
// identifier, server address, mode, time zone), start, identify, super properties, automatic events,
// tracking and flushing. Events queue in memory and in a JSON-lines file in the persistent data
// directory ("ThinkingAnalytics/ta_<app id>.jsonl"), so nothing is lost across runs; with a server
// address they go out in batches (up to 20 events, at least every 15 s of real time, or on Flush) as an
// HTTPS POST to "<server>/sync" through the engine's web request, with certificate checks on. A batch
// leaves the queue only when the server took it; a failed send keeps it for the next try.
//
// Automatic events: app install (the first start on this device), app start, app end (quit or pause)
// and scene load. The engine reports no scene unloads and no crashes, so APP_SCENE_UNLOAD and
// APP_CRASH are accepted and record nothing.
//
//   vendor::ThinkingAnalyticsAPI::StartThinkingAnalytics({appId, "https://ta.example.com"});
//   vendor::ThinkingAnalyticsAPI::Identify(scenix::SystemInfo::deviceUniqueIdentifier());
//   vendor::ThinkingAnalyticsAPI::EnableAutoTrack(vendor::AUTO_TRACK_EVENTS::ALL);

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "scenix/component.h"

namespace vendor {

enum class TAMode { NORMAL = 0, DEBUG = 1, DEBUG_ONLY = 2 };
enum class TATimeZone { Local, UTC };

enum AUTO_TRACK_EVENTS : int {
  NONE = 0,
  APP_START = 1,
  APP_END = 2,
  APP_CRASH = 16,
  APP_INSTALL = 32,
  APP_SCENE_LOAD = 64,
  APP_SCENE_UNLOAD = 128,
  ALL = APP_START | APP_END | APP_CRASH | APP_INSTALL | APP_SCENE_LOAD | APP_SCENE_UNLOAD,
};

struct Token {
  Token(std::string appId, std::string serverUrl, TAMode mode = TAMode::NORMAL, TATimeZone timeZone = TATimeZone::Local)
      : appid(std::move(appId)), serverUrl(std::move(serverUrl)), mode(mode), timeZone(timeZone) {}

  std::string appid;
  std::string serverUrl;  // "" keeps the events on this device
  TAMode mode;
  TATimeZone timeZone;
};

class ThinkingAnalyticsAPI : public scenix::MonoBehaviour {
 public:
  static constexpr size_t kBatchSize = 20;
  static constexpr double kFlushIntervalSeconds = 15;

  // Once per process; a second start is ignored with a warning.
  static void StartThinkingAnalytics(const Token& token);
  static void Identify(const std::string& distinctId);
  static void SetSuperProperties(const nlohmann::json& properties);
  static void ClearSuperProperties();
  static void EnableAutoTrack(AUTO_TRACK_EVENTS events, const nlohmann::json& properties = nlohmann::json::object());
  // Before start, or with a name that is empty, the event is refused with an error.
  static void Track(const std::string& eventName, const nlohmann::json& properties = nlohmann::json::object());
  // Sends what is queued at the next frame instead of waiting for the batch or the interval.
  static void Flush();

  // The stand-in's side, for tests and diagnostics.
  static bool IsStarted();
  static std::vector<nlohmann::json> PendingEvents();
  // A batch is on its way to the server.
  static bool IsSending();
  static void ResetForTests();

  // The component steps the sending and reports the app's end.
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

// Registers the analytics component with scenix's component registry: starting analytics makes it.
void RegisterVendorComponents();

}  // namespace vendor
