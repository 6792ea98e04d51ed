#pragma once
// Where an exception ends that a behaviour hook, a routine step, a frame hook or an engine callback let
// out. The engine logs it by default; a host may install a reporter that counts them or folds repeats.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace scenix {

// `context` names where the exception came from ("" or a line such as "  in Foo.Update of \"Bar\"").
using ExceptionReporter = std::function<void(std::exception_ptr error, std::string_view context)>;

void ReportException(std::exception_ptr error, std::string_view context = {});
// An empty reporter restores the default (one error line in the log).
void SetExceptionReporter(ExceptionReporter reporter);

// The default: one error line with the message and the context.
void LogException(std::exception_ptr error, std::string_view context = {});
// The exception's message, for any exception.
std::string ExceptionText(std::exception_ptr error);

}  // namespace scenix
