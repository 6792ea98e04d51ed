/*
 * Writes each log entry to standard error and hands it to the registered sinks, all from one
 * shared LogState. Writing, console settings and the sink list take the same mutex, so entries
 * from several threads do not interleave. LogCapture is built on this as a sink that lives as long
 * as its object.
 */
#include "scenix/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace scenix {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int next_id = 1;
  bool enabled = true;
  bool console = true;
  LogLevel consoleLeast = LogLevel::Info;
};

// Built on first use, so logging works even during static initialisation.
LogState& LogStateOf() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = LogStateOf();
  std::lock_guard lock(state.mutex);
  LogEntry entry{level, std::string(text)};
  if (state.console && level >= state.consoleLeast) {
    // Written by length: a text may hold NUL bytes (a Lua string does).
    std::fputs(Prefix(level), stderr);
    std::fwrite(entry.text.data(), 1, entry.text.size(), stderr);
    std::fputc('\n', stderr);
  }
  // The mutex is still held and is not recursive, so a sink must not write to the log or add or
  // remove sinks.
  for (auto& [id, sink] : state.sinks) sink(entry);
}

bool Log::Enabled() { return LogStateOf().enabled; }
void Log::SetEnabled(bool enabled) { LogStateOf().enabled = enabled; }

void Log::SetConsoleOutput(bool enabled) {
  std::lock_guard lock(LogStateOf().mutex);
  LogStateOf().console = enabled;
}

void Log::SetConsoleLevel(LogLevel least) {
  std::lock_guard lock(LogStateOf().mutex);
  LogStateOf().consoleLeast = least;
}

int Log::AddSink(Sink sink) {
  LogState& state = LogStateOf();
  std::lock_guard lock(state.mutex);
  // Ids count upwards and are not reused, so removing an old id cannot hit a newer sink.
  int id = state.next_id++;
  state.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  LogState& state = LogStateOf();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
}

// The sink keeps this object's address, so the object must stay in place. entries_ is declared
// before sink_id_ and therefore exists before the first entry can arrive.
LogCapture::LogCapture() : sink_id_(Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); })) {}
LogCapture::~LogCapture() { Log::RemoveSink(sink_id_); }

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.text.find(text) != std::string::npos;
  });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace scenix
