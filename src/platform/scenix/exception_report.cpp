/*
 * Passes an escaped exception to the installed reporter, or to the log when there is none.
 */
#include "scenix/exception_report.h"

#include "scenix/log.h"

namespace scenix {
namespace {

ExceptionReporter& Reporter() {
  static ExceptionReporter reporter;
  return reporter;
}

}  // namespace

void ReportException(std::exception_ptr error, std::string_view context) {
  if (Reporter()) return Reporter()(error, context);
  LogException(error, context);
}

void LogException(std::exception_ptr error, std::string_view context) {
  std::string text = ExceptionText(error);
  if (!context.empty()) text += "\n" + std::string(context);
  // The text goes in as an argument, so braces in it are not read as placeholders.
  Log::Error("{0}", text);
}

void SetExceptionReporter(ExceptionReporter reporter) { Reporter() = std::move(reporter); }

std::string ExceptionText(std::exception_ptr error) {
  // Rethrowing is how the type behind the pointer is found; error must not be null.
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}

}  // namespace scenix
