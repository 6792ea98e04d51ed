#pragma once
// Lua errors that reach the engine from hooks, callbacks and routines. The first occurrence of each
// error is logged with its traceback; the same error raised again (every frame in a hook) is counted,
// and the count is logged once a second of real time while it goes on. Other exceptions are logged as
// the engine logs them. The run reads the totals for its summary line and for --strict.

#include <cstdint>
#include <exception>
#include <string_view>

namespace GF {

class ScriptErrors {
 public:
  // Becomes the engine's exception reporter.
  static void Install();
  // One exception: a Lua error is counted (and folded when it repeats); any other is logged.
  static void Report(std::exception_ptr error, std::string_view context = {});
  // One Lua error its caller has logged itself (a start that failed): counted, not logged again.
  static void CountLogged();
  // Lua errors so far, repeats included, and how many of them were repeats.
  static std::int64_t Count();
  static std::int64_t RepeatCount();
  // Logs the repeats not yet logged (the end of a run).
  static void FlushRepeats();
  static void Reset();
};

}  // namespace GF
