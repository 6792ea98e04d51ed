#include "vendor/thinking_analytics.h"

#include <filesystem>
#include <fstream>

#include "scenix/component_registry.h"
#include "scenix/log.h"
#include "scenix/scene_manager.h"
#include "scenix/time.h"
#include "vendor/analytics_client.h"

namespace vendor {
namespace {

using detail::AnalyticsClient;

struct AutoTrack {
  int events = NONE;
  nlohmann::json properties = nlohmann::json::object();
  int sceneLoadedId = 0;
  // Real time at which the current foreground stretch began; "#duration" is measured from here.
  double startedAt = 0;
};

AutoTrack& Auto() {
  static AutoTrack state;
  return state;
}

void TrackAuto(int event, const std::string& name, nlohmann::json properties = nlohmann::json::object()) {
  // Each kind is one bit: with APP_START | APP_END the mask is 3, and 3 & 64 is 0, so a scene load
  // is not tracked. The initial mask NONE blocks every kind until EnableAutoTrack runs.
  if ((Auto().events & event) == 0) return;
  nlohmann::json merged = Auto().properties;
  // On an equal key the event's own value replaces the shared one.
  merged.update(properties);
  AnalyticsClient::Get().Track(name, merged);
}

// The first start on this device leaves a marker beside the queue.
bool FirstStartOnThisDevice() {
  const std::string& folder = AnalyticsClient::Get().folder();
  // Without a folder no marker can be kept, so a first start cannot be told from a later one and
  // no install is reported.
  if (folder.empty()) return false;
  // The app identifier is part of the name, so each app sharing the folder has its own first
  // start.
  const std::filesystem::path marker =
      std::filesystem::path(folder) / ("ta_installed_" + AnalyticsClient::Get().token().appid);
  if (std::filesystem::exists(marker)) return false;
  std::error_code ignored;
  std::filesystem::create_directories(marker.parent_path(), ignored);
  std::ofstream(marker) << "1\n";
  return true;
}

}  // namespace

void ThinkingAnalyticsAPI::StartThinkingAnalytics(const Token& token) { AnalyticsClient::Get().Start(token); }

void ThinkingAnalyticsAPI::Identify(const std::string& distinctId) { AnalyticsClient::Get().Identify(distinctId); }

void ThinkingAnalyticsAPI::SetSuperProperties(const nlohmann::json& properties) {
  // Merges into the existing set: equal keys are replaced and the others stay. A value that is not
  // an object is ignored.
  if (properties.is_object()) AnalyticsClient::Get().superProperties().update(properties);
}

void ThinkingAnalyticsAPI::ClearSuperProperties() {
  AnalyticsClient::Get().superProperties() = nlohmann::json::object();
}

void ThinkingAnalyticsAPI::EnableAutoTrack(AUTO_TRACK_EVENTS events, const nlohmann::json& properties) {
  if (!IsStarted()) {
    scenix::Log::Error("ThinkingAnalytics: EnableAutoTrack before StartThinkingAnalytics is ignored");
    return;
  }
  AutoTrack& state = Auto();
  // A repeated call replaces the mask and properties and restarts the duration.
  state.events = events;
  state.properties = properties.is_object() ? properties : nlohmann::json::object();
  state.startedAt = scenix::Time::realtimeSinceStartupAsDouble();
  // The mask is tested first because FirstStartOnThisDevice writes the marker; otherwise a run
  // without APP_INSTALL would use up the first start.
  if ((events & APP_INSTALL) != 0 && FirstStartOnThisDevice()) TrackAuto(APP_INSTALL, "ta_app_install");
  TrackAuto(APP_START, "ta_app_start", {{"#resume_from_background", false}});
  // An id of 0 means no handler is registered yet, so repeated calls do not report a scene twice.
  // The handler goes through TrackAuto, so a later mask without APP_SCENE_LOAD silences it.
  if ((events & APP_SCENE_LOAD) != 0 && state.sceneLoadedId == 0) {
    state.sceneLoadedId = scenix::SceneManager::AddSceneLoaded([](const scenix::Scene& scene, scenix::LoadSceneMode) {
      TrackAuto(APP_SCENE_LOAD, "ta_scene_loaded", {{"#scene_name", scene.name()}, {"#scene_path", scene.path()}});
    });
  }
}

void ThinkingAnalyticsAPI::Track(const std::string& eventName, const nlohmann::json& properties) {
  AnalyticsClient::Get().Track(eventName, properties);
}

void ThinkingAnalyticsAPI::Flush() { AnalyticsClient::Get().RequestFlush(); }

bool ThinkingAnalyticsAPI::IsStarted() { return AnalyticsClient::Get().started(); }

std::vector<nlohmann::json> ThinkingAnalyticsAPI::PendingEvents() { return AnalyticsClient::Get().queue(); }

bool ThinkingAnalyticsAPI::IsSending() { return AnalyticsClient::Get().sending(); }

void ThinkingAnalyticsAPI::ResetForTests() {
  // The handler must be removed while its id is still known, before the state is cleared.
  if (Auto().sceneLoadedId != 0) scenix::SceneManager::RemoveSceneLoaded(Auto().sceneLoadedId);
  Auto() = AutoTrack{};
  // A fresh client has no token, so it can be started again. The queue file and install marker
  // stay on disk.
  AnalyticsClient::Get() = AnalyticsClient{};
}

void ThinkingAnalyticsAPI::Update() { AnalyticsClient::Get().Step(); }

void ThinkingAnalyticsAPI::OnApplicationPause(bool paused) {
  if (paused) {
    TrackAuto(APP_END, "ta_app_end", {{"#duration", scenix::Time::realtimeSinceStartupAsDouble() - Auto().startedAt}});
  } else {
    // Restarting the clock on resume leaves background time out: start at 10 s, pause at 40,
    // resume at 100 and quit at 130 gives two durations of 30 s.
    Auto().startedAt = scenix::Time::realtimeSinceStartupAsDouble();
    TrackAuto(APP_START, "ta_app_start", {{"#resume_from_background", true}});
  }
}

void ThinkingAnalyticsAPI::OnApplicationQuit() {
  // Tracking appends the event to the queue file at once, so when there is a data directory a
  // later run can load and send it.
  TrackAuto(APP_END, "ta_app_end", {{"#duration", scenix::Time::realtimeSinceStartupAsDouble() - Auto().startedAt}});
}

void RegisterVendorComponents() {
  scenix::ComponentRegistry::RegisterHostMade<ThinkingAnalyticsAPI, scenix::MonoBehaviour>("ThinkingAnalyticsAPI");
}

}  // namespace vendor
