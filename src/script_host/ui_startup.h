#pragma once
// Connects the main object's UI seams (the PaneUtils callbacks, PaneManager.Init, fonts) to the Lua
// host and the window manager.

#include "shell/startup_seams.h"

namespace GF {

// installPaneUtilsCallbacks, initPaneManager, defaultFontName and registerFont; the window manager
// reaches the live Lua environment for UI sounds from here on.
void ConnectUI(StartupSeams& seams);

}  // namespace GF
