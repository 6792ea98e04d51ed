#pragma once
// Connects the main object's Lua seams to the Lua host.

#include <functional>

#include "shell/startup_seams.h"

namespace GF {

// ensureLuaModule, launchLua, disposeLua, finishHotUpdate and setLoadingPercent. A launch that
// raises is logged with the Lua traceback and then reported through onLaunchFailure.
void ConnectLuaHost(StartupSeams& seams, std::function<void()> onLaunchFailure);

}  // namespace GF
