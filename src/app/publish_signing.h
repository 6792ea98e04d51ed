#pragma once
// The signing key of version lists, for the publisher: `gfhost keygen DIR` writes a new Ed25519 pair,
// `gfhost publish --sign-key FILE` reads its secret half.
//
//   DIR/update-signing.key   the secret key, 128 hex digits, readable by its owner only; keep it off
//                            the update server and out of the game folder
//   DIR/update-signing.pub   the public key, 64 hex digits: the build setting "updatePublicKey"

#include <string>

namespace gfapp {

struct KeygenOptions {
  std::string dir;
};

// Writes a new key pair into `options.dir` (created when missing); refuses to replace an existing key.
// Returns the process exit code: 0, or 1 with one line on stderr.
int Keygen(const KeygenOptions& options);

namespace publish {

// The secret key's hex text from a key file. Raises GF::Error naming the file.
std::string ReadSecretKey(const std::string& path);

// The game's build setting "updatePublicKey" from its ProjectSettings/host.json; "" when it has none.
// Raises GF::Error naming the setting when it is not a public key.
std::string GamePublicKey(const std::string& gameDir);

// The public half of the secret key in `keyFile`, checked against `gamePublicKey`: raises GF::Error
// when the game's clients would refuse what the key signs.
std::string CheckSigningKey(const std::string& keyFile, const std::string& secretKeyHex,
                            const std::string& gamePublicKey);

}  // namespace publish
}  // namespace gfapp
