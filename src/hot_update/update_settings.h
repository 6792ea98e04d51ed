#pragma once
// The build setting "updateServerBaseAddress" of the game's ProjectSettings/host.json: the update server's
// default base address, used whenever a script has not chosen one. A run may point at another server
// (a studio's staging server, a test folder) without touching the build setting.

#include <string>

namespace HotUpdate {

class UpdateSettings {
 public:
  // The run's server when one was given, else the build setting; "" (with a logged error) when the
  // setting is missing. Read again whenever the game folder changes.
  static const std::string& DefaultBaseAddress();
  // The run's server in place of the build setting; "" gives the build setting back.
  static void SetRunOverride(std::string baseAddress);
  static const std::string& RunOverride();
};

}  // namespace HotUpdate
