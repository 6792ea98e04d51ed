#pragma once
// Connects the layers above the shell to the main object's start-up seams.

#include "app/run_options.h"
#include "scenix/application.h"

namespace gfapp {

// Registers every room's component types with scenix's component registry; once, before any command.
void RegisterComponentTypes();

// Connects every seam and raises std::logic_error naming any left unconnected.
void WireStartup();

// The outside services' stand-ins answer as the run asks (--fb-login).
void ConfigureServices(const RunOptions& options);

// Android identities read the in-package copy from a package file: the one given with --apk, or
// one packed from the game's in-package folder for this run.
void ConfigurePackage(const RunOptions& options, scenix::ApplicationSettings& settings);

}  // namespace gfapp
