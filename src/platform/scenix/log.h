#pragma once
// The engine's log: three levels, fmt positional placeholders ("{0}"), sinks that tests can capture.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace scenix {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Write(LogLevel level, std::string_view text);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  // The engine's "logger enabled" switch; some start-up lines are written only when it is on.
  static bool Enabled();
  static void SetEnabled(bool enabled);

  // Standard error printing is on by default; headless tools and tests may turn it off.
  static void SetConsoleOutput(bool enabled);
  // The least level standard error shows (default Info); sinks receive every entry.
  static void SetConsoleLevel(LogLevel least);

  // Returns an id for RemoveSink. Sinks run on the thread that writes.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Records every entry written while it lives (tests read it).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  int sink_id_;
};

}  // namespace scenix
