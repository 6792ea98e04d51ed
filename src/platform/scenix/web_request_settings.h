#pragma once
// The build setting of the web request: "trustedCaFile" in the game's ProjectSettings/host.json names a
// PEM file of CA certificates that are trusted beside the system's own (a studio's update servers, tests).
// A relative path is taken from the game folder. Nothing can turn certificate checking off.

#include <string>

namespace scenix {

class WebRequestSettings {
 public:
  // "" when the game sets none. Read again whenever the game folder changes.
  static const std::string& TrustedCaFile();
};

}  // namespace scenix
