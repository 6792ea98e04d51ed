/*
 * Starts the analytics client when the component starts: it reads the settings, puts the library's
 * component on a new child object, starts the client with a token built from the settings, then
 * sets the device identifier and turns on automatic tracking.
 */
#include "services/thinking_analyics_init.h"

#include "scenix/game_object.h"
#include "scenix/system_info.h"
#include "services/analytics_settings.h"
#include "vendor/thinking_analytics.h"

void ThinkingAnalyicsInit::Start() {
  const auto settings = AnalyticsSettings::Read();
  // Leaves before the holder object is created; Read has already logged the reason.
  if (!settings) return;
  using vendor::ThinkingAnalyticsAPI;
  auto holder = scenix::GameObject::Create("ThinkingAnalytics");
  holder->AddComponent<ThinkingAnalyticsAPI>();
  holder->transform().SetParent(gameObject().transformPtr(), true);
  ThinkingAnalyticsAPI::StartThinkingAnalytics(
      vendor::Token(settings->appId, settings->serverUrl, vendor::TAMode::NORMAL, vendor::TATimeZone::Local));
  ThinkingAnalyticsAPI::Identify(scenix::SystemInfo::deviceUniqueIdentifier());
  ThinkingAnalyticsAPI::ClearSuperProperties();
  ThinkingAnalyticsAPI::EnableAutoTrack(vendor::AUTO_TRACK_EVENTS::ALL);
}
