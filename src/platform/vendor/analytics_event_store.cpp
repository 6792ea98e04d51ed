/*
 * Keeps events in a text file with one JSON object per line, so that one can be added without
 * touching the rest. Load reads the lines back in order, Append adds one at the end, and Rewrite
 * replaces the whole content with the list it is given.
 */
#include "vendor/analytics_event_store.h"

#include <filesystem>
#include <fstream>

#include "scenix/log.h"

namespace vendor::detail {

std::vector<nlohmann::json> AnalyticsEventStore::Load() const {
  std::vector<nlohmann::json> events;
  std::ifstream in(path_);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty()) continue;
    // With exceptions off, a malformed line, such as one cut short, yields a discarded value that
    // fails the object test below, so the lines after it still load.
    auto event = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!event.is_object()) {
      scenix::Log::Warning("ThinkingAnalytics: {0}:{1} is not an event; dropped", path_, number);
      continue;
    }
    events.push_back(std::move(event));
  }
  return events;
}

bool AnalyticsEventStore::Append(const nlohmann::json& event) const {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  std::ofstream out(path_, std::ios::app);
  out << event.dump() << '\n';
  out.flush();
  if (!out) {
    scenix::Log::Error("ThinkingAnalytics: cannot write {0}", path_);
    return false;
  }
  return true;
}

bool AnalyticsEventStore::Rewrite(const std::vector<nlohmann::json>& events) const {
  const std::string temporary = path_ + ".tmp";
  {
    // The inner block closes the stream before the rename. If writing fails, the function returns
    // first and the old file keeps its content.
    std::ofstream out(temporary, std::ios::trunc);
    for (const auto& event : events) out << event.dump() << '\n';
    out.flush();
    if (!out) {
      scenix::Log::Error("ThinkingAnalytics: cannot write {0}", temporary);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path_, error);
  if (error) {
    scenix::Log::Error("ThinkingAnalytics: cannot replace {0}: {1}", path_, error.message());
    return false;
  }
  return true;
}

}  // namespace vendor::detail
