#pragma once
// Checks before a run from bundles: that the game was packed at all, and whether scripts were edited
// after the bundles were packed (they would run the old scripts without a word).

#include "app/run_options.h"

namespace gfapp {

// Throws GF::Error, saying to run `gfhost pack`, when the game's in-package folder has no bundles for
// the run's platform.
void RequirePackedBundles(const RunOptions& options);

// One warning when a script below the roots is newer than the newest bundle file of the platform.
void WarnOfScriptsNewerThanTheBundles(const RunOptions& options);

}  // namespace gfapp
