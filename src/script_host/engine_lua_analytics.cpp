// ThinkingAnalyticsAPI: the analytics client for the scripts. Event properties are Lua tables of
// strings, numbers, booleans and nested tables (sequences become lists):
//
//   ThinkingAnalyticsAPI.Track("level_up", { level = 12, hero = "archer", items = { "sword", "bow" } })
//   ThinkingAnalyticsAPI.EnableAutoTrack(ThinkingAnalyticsAPI.AUTO_TRACK_EVENTS.ALL)

#include <fmt/format.h>

#include <optional>
#include <string>

#include "gflua/gflua.h"
#include "script_host/engine_lua.h"
#include "script_host/faces/component_face.h"
#include "vendor/thinking_analytics.h"

namespace GF {
namespace {

using vendor::ThinkingAnalyticsAPI;

// Deep enough for any event a game sends, shallow enough that a table holding itself stops.
constexpr int kMaxPropertyDepth = 16;

// Turns Lua tables into JSON and hands them to the analytics client, through static functions of
// one Lua class. PropertiesOf checks the argument and starts JsonOfTable at depth 0; JsonOfTable
// and JsonOf then call each other down the nested values, which is why JsonOf is declared ahead of
// its body. A value with no JSON form raises an error during this walk, before the client is
// called, so a bad table never reaches it.
nlohmann::json JsonOf(const gflua::Value& value, int depth);

nlohmann::json JsonOfTable(const gflua::Ref& table, int depth) {
  if (depth > kMaxPropertyDepth) throw gflua::ArgumentError("event properties nest too deep (a table inside itself?)");
  const auto pairs = table.Pairs();
  const bool sequence = !pairs.empty() && table.Length() == pairs.size();
  nlohmann::json out = sequence ? nlohmann::json::array() : nlohmann::json::object();
  if (sequence) {
    for (std::size_t i = 1; i <= pairs.size(); ++i) out.push_back(JsonOf(table.Get<gflua::Value>(static_cast<lua_Integer>(i)), depth + 1));
    return out;
  }
  for (const auto& [key, item] : pairs) {
    if (key.Type() != LUA_TSTRING && key.Type() != LUA_TNUMBER) {
      throw gflua::ArgumentError(fmt::format(
          "event property names are strings, got a {}", lua_typename(nullptr, key.Type())));
    }
    out[key.As<std::string>()] = JsonOf(item, depth + 1);
  }
  return out;
}

nlohmann::json JsonOf(const gflua::Value& value, int depth) {
  switch (value.Type()) {
    case LUA_TNIL:
      return nullptr;
    case LUA_TBOOLEAN:
      return value.As<bool>();
    case LUA_TNUMBER:
      // Integers stay integers, since a double would round large ones beyond 2^53.
      if (value.IsInteger()) return value.As<lua_Integer>();
      return value.As<double>();
    case LUA_TSTRING:
      return value.As<std::string>();
    case LUA_TTABLE:
      return JsonOfTable(*value.AsRef(), depth);
    default:
      throw gflua::ArgumentError(
          fmt::format("an event property cannot be a {}", lua_typename(nullptr, value.Type())));
  }
}

// Properties as the client takes them from argument `position`: a table, or none for no properties.
nlohmann::json PropertiesOf(const gflua::Ref& properties, int position) {
  // No argument gives an empty object rather than a JSON null.
  if (!properties) return nlohmann::json::object();
  if (!properties.IsTable()) {
    throw gflua::BadArgument(position, fmt::format("table expected, got {}", lua_typename(nullptr, properties.Type())));
  }
  // The walk starts at depth 0; another start value would shift the nesting limit.
  return JsonOfTable(properties, 0);
}

}  // namespace

void BindEngineAnalytics(gflua::Env& env) {
  ComponentFace<ThinkingAnalyticsAPI>(env)
      .Static("StartThinkingAnalytics",
              [](const std::string& appId, const std::string& serverUrl, std::optional<vendor::TAMode> mode,
                 std::optional<vendor::TATimeZone> timeZone) {
                ThinkingAnalyticsAPI::StartThinkingAnalytics(vendor::Token(
                    appId, serverUrl, mode.value_or(vendor::TAMode::NORMAL), timeZone.value_or(vendor::TATimeZone::Local)));
              },
              "appId, serverUrl [, mode [, timeZone]]  starts the client (once per process)")
      .Static("Identify", &ThinkingAnalyticsAPI::Identify, "distinctId  names the player of later events")
      .Static("Track",
              [](const std::string& eventName, const gflua::Ref& properties) {
                ThinkingAnalyticsAPI::Track(eventName, PropertiesOf(properties, 2));
              },
              "eventName [, properties]  records an event")
      .Static("SetSuperProperties",
              [](const gflua::Ref& properties) { ThinkingAnalyticsAPI::SetSuperProperties(PropertiesOf(properties, 1)); },
              "[properties]  properties sent with every later event")
      .Static("ClearSuperProperties", &ThinkingAnalyticsAPI::ClearSuperProperties, "forgets the super properties")
      .Static("EnableAutoTrack",
              [](vendor::AUTO_TRACK_EVENTS events, const gflua::Ref& properties) {
                ThinkingAnalyticsAPI::EnableAutoTrack(events, PropertiesOf(properties, 2));
              },
              "events [, properties]  records the app's own events (AUTO_TRACK_EVENTS flags)")
      .Static("Flush", &ThinkingAnalyticsAPI::Flush, "sends what is queued at the next frame")
      .Static("IsStarted", &ThinkingAnalyticsAPI::IsStarted, "-> boolean  whether the client was started");
  env.Enum<vendor::TAMode>("ThinkingAnalyticsAPI.TAMode", {{"NORMAL", vendor::TAMode::NORMAL},
                                                           {"DEBUG", vendor::TAMode::DEBUG},
                                                           {"DEBUG_ONLY", vendor::TAMode::DEBUG_ONLY}});
  env.Enum<vendor::TATimeZone>("ThinkingAnalyticsAPI.TATimeZone",
                               {{"Local", vendor::TATimeZone::Local}, {"UTC", vendor::TATimeZone::UTC}});
  env.Enum<vendor::AUTO_TRACK_EVENTS>(
      "ThinkingAnalyticsAPI.AUTO_TRACK_EVENTS",
      {{"NONE", vendor::NONE}, {"APP_START", vendor::APP_START}, {"APP_END", vendor::APP_END},
       {"APP_CRASH", vendor::APP_CRASH}, {"APP_INSTALL", vendor::APP_INSTALL},
       {"APP_SCENE_LOAD", vendor::APP_SCENE_LOAD}, {"APP_SCENE_UNLOAD", vendor::APP_SCENE_UNLOAD},
       {"ALL", vendor::ALL}});
}

}  // namespace GF
