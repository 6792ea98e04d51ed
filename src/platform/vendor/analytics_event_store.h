#pragma once
// The analytics client's queue on disk: one JSON object per line. Events are appended as they are
// tracked and the file is rewritten (atomically: a temporary file renamed over it) when a batch has
// been delivered, so what was not delivered is there for the next run.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vendor::detail {

class AnalyticsEventStore {
 public:
  AnalyticsEventStore() = default;
  explicit AnalyticsEventStore(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  // The events the file holds; a line that is not a JSON object is dropped with a warning.
  std::vector<nlohmann::json> Load() const;
  // False (with an error logged) when the file cannot be written; the caller keeps the event in memory.
  bool Append(const nlohmann::json& event) const;
  bool Rewrite(const std::vector<nlohmann::json>& events) const;

 private:
  std::string path_;
};

}  // namespace vendor::detail
