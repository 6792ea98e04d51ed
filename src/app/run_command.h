#pragma once

#include "app/run_options.h"

namespace gfapp {

// Plays a game until its frame or time limit, or until it quits. Returns the process exit code.
int Run(const RunOptions& options);

// A start-up failure (such as a broken bootstrap script) ends the run with exit code 1.
void ReportFatal();

}  // namespace gfapp
