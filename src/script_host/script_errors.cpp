/*
 * Receives exceptions from the engine's reporter hook and folds repeated Lua errors so that a
 * failing per-frame hook does not flood the log. One static tally, keyed by the full error text,
 * is shared by reporting, counting and flushing. FlushRepeats belongs at the end of a run, since
 * repeats within the last interval are otherwise not logged.
 */
#include "script_host/script_errors.h"

#include <map>
#include <string>

#include "gflua/error.h"
#include "scenix/exception_report.h"
#include "scenix/log.h"
#include "scenix/time.h"

namespace GF {
namespace {

constexpr double kRepeatLogInterval = 1.0;
// Errors whose text changes every time (a counter in the message) are not folded beyond this many.
constexpr std::size_t kMaxDistinct = 1000;

struct Occurrence {
  std::int64_t count = 0;
  std::int64_t logged = 0;  // the count last written to the log
  double lastLog = 0.0;
};

struct Tally {
  std::map<std::string, Occurrence, std::less<>> byText;
  std::int64_t total = 0;
  std::int64_t repeats = 0;
};

Tally& ErrorTally() {
  static Tally tally;
  return tally;
}

// The type behind an exception_ptr can only be learned by rethrowing and catching it.
bool IsLuaError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const gflua::LuaError&) {
    return true;
  } catch (...) {
    return false;
  }
}

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find('\n')); }

void LogRepeats(const std::string& text, Occurrence& occurrence, double now) {
  scenix::Log::Error("the same Lua error again, {0} time(s) in all: {1}", occurrence.count, FirstLine(text));
  occurrence.logged = occurrence.count;
  occurrence.lastLog = now;
}

}  // namespace

void ScriptErrors::Install() { scenix::SetExceptionReporter(&ScriptErrors::Report); }

void ScriptErrors::Report(std::exception_ptr error, std::string_view context) {
  if (!IsLuaError(error)) return scenix::LogException(error, context);
  std::string text = scenix::ExceptionText(error);
  // The context becomes part of the key, so one error raised from two contexts is logged and
  // counted as two.
  if (!context.empty()) text += "\n" + std::string(context);
  Tally& tally = ErrorTally();
  ++tally.total;
  const double now = scenix::Time::realtimeSinceStartupAsDouble();
  auto found = tally.byText.find(text);
  if (found == tally.byText.end()) {
    scenix::Log::Error("{0}", text);
    // Once the map is full, a new text is still logged in full each time, but it adds to the total
    // only and not to the repeats.
    if (tally.byText.size() < kMaxDistinct) tally.byText.emplace(text, Occurrence{1, 1, now});
    return;
  }
  ++tally.repeats;
  Occurrence& occurrence = found->second;
  ++occurrence.count;
  // An error raised 60 times a second is logged at once, then after a second as about 61 times in
  // all.
  if (now - occurrence.lastLog >= kRepeatLogInterval) LogRepeats(found->first, occurrence, now);
}

void ScriptErrors::CountLogged() { ++ErrorTally().total; }

std::int64_t ScriptErrors::Count() { return ErrorTally().total; }

std::int64_t ScriptErrors::RepeatCount() { return ErrorTally().repeats; }

void ScriptErrors::FlushRepeats() {
  const double now = scenix::Time::realtimeSinceStartupAsDouble();
  for (auto& [text, occurrence] : ErrorTally().byText) {
    // Entries whose last count is already in the log are skipped, so a second flush adds nothing.
    if (occurrence.count > occurrence.logged) LogRepeats(text, occurrence, now);
  }
}

void ScriptErrors::Reset() { ErrorTally() = {}; }

}  // namespace GF
