#pragma once
// Collects what goes into bundles: the asset files below Assets/BundleResources and the development
// scripts, each with its asset name and bundle name.

#include <string>

#include "app/pack_model.h"

namespace gfapp::pack {

// Every asset file below Assets/BundleResources except the configuration folder, files whose name
// begins with "." or ends in ".meta", and folders configured as NoBundle. A folder with a NameStrip
// pattern is packed under the stripped names, the names the client asks for when it strips (UI sounds).
void CollectBundleAssets(const std::string& gameDir, PackPlan& plan, Problems& problems);

// The development scripts as text assets under "Luac/": every file of the Shared root under
// "Luac/shared/..." (".lua" and ".sproto" cut from the name), then the Lua modules of the four roots
// under "Luac/..." with a later root replacing an earlier one. Lua files are compiled to check them;
// with `bytecode` the compiled chunk is stored, else the source text.
void CollectScripts(const std::string& gameDir, bool bytecode, PackPlan& plan, Problems& problems);

}  // namespace gfapp::pack
