#pragma once
// The analytics library's state behind ThinkingAnalyticsAPI (vendor-internal): the token, identity,
// super properties, the queue with its file, and the batch being sent.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "vendor/analytics_event_store.h"
#include "vendor/thinking_analytics.h"

namespace scenix {
class WebRequest;
}

namespace vendor::detail {

class AnalyticsClient {
 public:
  static AnalyticsClient& Get();

  bool Start(const Token& token);
  bool started() const { return token_ != nullptr; }
  const Token& token() const { return *token_; }
  void Identify(std::string distinctId) { distinct_id_ = std::move(distinctId); }
  nlohmann::json& superProperties() { return super_properties_; }

  void Track(const std::string& eventName, const nlohmann::json& properties);
  void RequestFlush() { flush_requested_ = true; }
  // Once per frame: finishes the batch in flight and sends the next one when it is due.
  void Step();
  const std::vector<nlohmann::json>& queue() const { return queue_; }
  bool sending() const { return request_ != nullptr; }
  // The wait before the next try after `failures` failed batches in a row: the send interval, doubled
  // with each further failure, up to kMaxRetrySeconds.
  static double RetryDelay(int failures);
  static constexpr double kMaxRetrySeconds = 600;
  // Where the install marker and the queue file live ("" without a persistent data directory).
  const std::string& folder() const { return folder_; }

 private:
  nlohmann::json NewEvent(const std::string& eventName, const nlohmann::json& properties) const;
  void Send(double now);
  void FinishSend();

  std::unique_ptr<Token> token_;
  std::string distinct_id_;
  nlohmann::json super_properties_ = nlohmann::json::object();
  std::string folder_;
  AnalyticsEventStore store_;
  std::vector<nlohmann::json> queue_;
  std::shared_ptr<scenix::WebRequest> request_;
  size_t in_flight_ = 0;  // events of the queue's front that the request carries
  double last_send_ = 0;
  // After a failed batch nothing is sent before retry_at_, however full the queue or whatever the
  // flushes: a server that fails must not get a post (and a handshake) every frame.
  int failures_in_a_row_ = 0;
  double retry_at_ = 0;
  bool flush_requested_ = false;
};

}  // namespace vendor::detail
