#pragma once
// The build setting "updateServerBaseAddress" of the game's ProjectSettings/host.json: the update server's
// default base address, used whenever a script has not chosen one.

#include <string>

namespace HotUpdate {

class UpdateSettings {
 public:
  // "" (with a logged error) when the setting is missing; read again whenever the game folder changes.
  static const std::string& DefaultBaseAddress();
};

}  // namespace HotUpdate
