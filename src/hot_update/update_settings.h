#pragma once
// The hot update's build settings in the game's ProjectSettings/host.json:
//   "updateServerBaseAddress"  the update server's default base address, used whenever a script has not
//                              chosen one. A run may point at another server (a studio's staging
//                              server, a test folder) without touching the build setting.
//   "updatePublicKey"          the Ed25519 public key (64 hex digits, from `gfhost keygen`) that signs
//                              the version lists; when set, only signed lists are used, and bytecode
//                              may then come from downloaded bundles.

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
  // The signing key's public half as written in the setting; "" when the game does not sign its lists.
  static const std::string& PublicKey();
  // Why the setting "updatePublicKey" cannot be used, naming it and the file; "" when it is absent or
  // a key. A run checks this at start: a malformed key would otherwise refuse every update.
  static std::string PublicKeyProblem();
};

}  // namespace HotUpdate
