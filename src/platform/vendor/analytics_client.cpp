/*
 * Queues analytics events in memory, mirrors them in a file and posts them in batches, one request
 * at a time. Start sets the token, which the other steps require, and loads what an earlier run
 * left behind. Track appends to the queue and the file; Step, called once per frame, first settles
 * a finished request and then sends the next batch if one is due. Events leave the queue and the
 * file only after a successful request, so a failed batch is sent again from the front.
 */
#include "vendor/analytics_client.h"

#include <chrono>
#include <ctime>
#include <random>

#include <fmt/format.h>

#include "scenix/application.h"
#include "scenix/engine.h"
#include "scenix/log.h"
#include "scenix/time.h"
#include "scenix/web_request.h"

namespace vendor::detail {
namespace {

// "yyyy-MM-dd HH:mm:ss.SSS" in the token's time zone, and that zone's offset from UTC in hours.
std::pair<std::string, double> EventTime(TATimeZone zone) {
  const auto now = scenix::Engine::Get().clock().WallNow();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm parts{};
  if (zone == TATimeZone::Local) {
    localtime_r(&seconds, &parts);
  } else {
    gmtime_r(&seconds, &parts);
  }
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  // tm_gmtoff is in seconds east of UTC, so 19800 gives 5.5 and zones with half hours keep their
  // fraction.
  const double offset = zone == TATimeZone::Local ? static_cast<double>(parts.tm_gmtoff) / 3600.0 : 0.0;
  return {fmt::format("{0}.{1:03}", text, millis), offset};
}

std::string NewUuid() {
  static std::mt19937_64 random{std::random_device{}()};
  const std::uint64_t high = random(), low = random();
  // Zero padding makes each half 16 digits, so the string has 32 and the cuts below give groups of
  // 8, 4, 4, 4 and 12.
  const std::string hex = fmt::format("{0:016x}{1:016x}", high, low);
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20);
}

// Logs name the app by the start of its identifier, never by the whole of it.
std::string Shortened(const std::string& id) { return id.size() <= 4 ? "****" : id.substr(0, 4) + "…"; }

}  // namespace

AnalyticsClient& AnalyticsClient::Get() {
  static AnalyticsClient client;
  return client;
}

bool AnalyticsClient::Start(const Token& token) {
  if (started()) {
    scenix::Log::Warning("ThinkingAnalytics: already started; the second start is ignored");
    return false;
  }
  // From here on started() is true, since it tests this pointer.
  token_ = std::make_unique<Token>(token);
  const std::string& data = scenix::Application::persistentDataPath();
  folder_ = data.empty() ? "" : data + "/ThinkingAnalytics";
  // Without a data directory the store's path stays empty, and that is what Track and FinishSend
  // test before they touch the file.
  store_ = AnalyticsEventStore(folder_.empty() ? "" : folder_ + "/ta_" + token.appid + ".jsonl");
  // Undelivered events of earlier runs come first; new ones are appended behind them.
  if (!folder_.empty()) queue_ = store_.Load();
  last_send_ = scenix::Time::realtimeSinceStartupAsDouble();
  scenix::Log::Info("ThinkingAnalytics: started for app {0}, {1} event(s) waiting, {2}", Shortened(token.appid),
                    queue_.size(), token.serverUrl.empty() ? "kept on this device" : "sent to " + token.serverUrl);
  return true;
}

nlohmann::json AnalyticsClient::NewEvent(const std::string& eventName, const nlohmann::json& properties) const {
  auto [time, offset] = EventTime(token_->timeZone);
  // Later writes win: "#lib" replaces a super property of that name, and the event's own
  // properties replace both.
  nlohmann::json merged = super_properties_;
  merged["#lib"] = "Unity";
  if (properties.is_object()) merged.update(properties);
  // Time, identity and "#uuid" are fixed when the event is tracked, so a batch that is sent again
  // carries the same values.
  return {{"#type", "track"},       {"#event_name", eventName},     {"#time", time},
          {"#zone_offset", offset}, {"#distinct_id", distinct_id_}, {"#uuid", NewUuid()},
          {"properties", merged}};
}

void AnalyticsClient::Track(const std::string& eventName, const nlohmann::json& properties) {
  if (!started()) {
    scenix::Log::Error("ThinkingAnalytics: Track(\"{0}\") before StartThinkingAnalytics; the event is dropped",
                       eventName);
    return;
  }
  if (eventName.empty()) {
    scenix::Log::Error("ThinkingAnalytics: an event needs a name; dropped");
    return;
  }
  queue_.push_back(NewEvent(eventName, properties));
  if (!store_.path().empty()) store_.Append(queue_.back());
}

void AnalyticsClient::Step() {
  if (!started()) return;
  if (request_) {
    // While a request is out nothing else is sent; a flush asked for meanwhile stays set for a
    // later step.
    if (!request_->isDone()) return;
    FinishSend();
  }
  if (token_->serverUrl.empty() || queue_.empty()) return;
  const double now = scenix::Time::realtimeSinceStartupAsDouble();
  // Checked before the flush flag, so a requested flush waits for the retry time as well.
  if (failures_in_a_row_ > 0 && now < retry_at_) return;
  if (flush_requested_ || queue_.size() >= ThinkingAnalyticsAPI::kBatchSize ||
      now - last_send_ >= ThinkingAnalyticsAPI::kFlushIntervalSeconds) {
    Send(now);
  }
}

double AnalyticsClient::RetryDelay(int failures) {
  double delay = ThinkingAnalyticsAPI::kFlushIntervalSeconds;
  // The first failure waits one interval and the third waits four, since the loop doubles for i =
  // 1 and 2. Stopping at the limit keeps a long run of failures from growing the value further;
  // the last step may overshoot, so the result is clamped.
  for (int i = 1; i < failures && delay < kMaxRetrySeconds; ++i) delay *= 2;
  return std::min(delay, kMaxRetrySeconds);
}

void AnalyticsClient::Send(double now) {
  flush_requested_ = false;
  last_send_ = now;
  // Remembered because Track may lengthen the queue while the request is out.
  in_flight_ = std::min(queue_.size(), ThinkingAnalyticsAPI::kBatchSize);
  nlohmann::json body = {{"#app_id", token_->appid},
                         {"#flush_time", std::chrono::duration_cast<std::chrono::milliseconds>(
                                             scenix::Engine::Get().clock().WallNow().time_since_epoch())
                                             .count()},
                         {"data", nlohmann::json::array()}};
  for (size_t i = 0; i < in_flight_; ++i) body["data"].push_back(queue_[i]);
  std::string url = token_->serverUrl;
  // Drops one trailing slash, so the address ends in "/sync" rather than "//sync".
  if (!url.empty() && url.back() == '/') url.pop_back();
  request_ = scenix::WebRequest::Post(url + "/sync", body.dump(), "application/json");
  request_->timeout = 30;
  request_->SendWebRequest();
}

void AnalyticsClient::FinishSend() {
  // Moving the request out clears request_, which lets the same Step go on to send the next batch.
  auto request = std::move(request_);
  if (request->result() != scenix::WebRequest::Result::Success) {
    // Counted up before the call, so the first failure passes 1.
    const double delay = RetryDelay(++failures_in_a_row_);
    retry_at_ = scenix::Time::realtimeSinceStartupAsDouble() + delay;
    scenix::Log::Warning("ThinkingAnalytics: sending {0} event(s) failed ({1}); they stay queued, next try in {2} s",
                         in_flight_, request->error(), delay);
  } else {
    failures_in_a_row_ = 0;
    // The batch was copied from the front and Track adds at the back: with 5 events in flight and
    // 2 tracked since, exactly those 2 remain.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(in_flight_));
    if (!store_.path().empty()) store_.Rewrite(queue_);
  }
  in_flight_ = 0;
  request->Dispose();
}

}  // namespace vendor::detail
