#pragma once
// The platform names of the command line and what each stands for: the editor's build target and the
// bundle folder its clients read. The Linux desktop plays the Windows build.

#include <string>
#include <vector>

namespace gfapp {

// linux, android, ios, windows, macos
const std::vector<std::string>& PlatformOptions();
// "Android", "iOS", "StandaloneOSX" or "StandaloneWindows64".
std::string BuildTargetOf(const std::string& platform);
// The bundle folder of that platform ("Android", "IOS", "MacOS", "Windows"); GF::Error for an unknown name.
std::string BundleFolderOf(const std::string& platform);

}  // namespace gfapp
