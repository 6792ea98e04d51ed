/*
 * Creates the key pair that signs version lists and, for a publish, reads the secret half back and
 * compares it with the key the game expects. Keygen stands alone and turns exceptions into an exit
 * code, while the functions in the publish namespace let theirs reach the caller. ReadSecretKey
 * supplies the hex text that CheckSigningKey takes, and GamePublicKey supplies the key to compare
 * it with.
 */
#include "app/publish_signing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <filesystem>

#include "files/errors.h"
#include "files/file_utils.h"
#include "hot_update/list_signature.h"
#include "hot_update/signed_statement.h"
#include "scenix/text.h"

namespace gfapp {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSecretName = "update-signing.key";
constexpr const char* kPublicName = "update-signing.pub";
constexpr const char* kPublicKeySetting = "updatePublicKey";

// Hex texts of one key compare without regard to letter case.
bool SameHexKey(const std::string& a, const std::string& b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  // "AB12" and "ab12" count as the same key.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Creates `path` with `text`, failing when it exists; `mode` applies from the first byte on.
void CreateExclusively(const std::string& path, const std::string& text, mode_t mode) {
  // O_EXCL makes the existence test and the creation one step, so a file that appears after
  // Keygen's own check is not overwritten either.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) throw GF::Error(fmt::format("{0}: cannot be created: {1}", path, std::strerror(errno)));
  // A short write counts as a failure, and so does a failed fsync: returning without an exception
  // means the whole text was flushed.
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written) throw GF::Error(fmt::format("{0}: cannot be written", path));
}

}  // namespace

int Keygen(const KeygenOptions& options) {
  try {
    const std::string secret = options.dir + "/" + kSecretName;
    const std::string publicKey = options.dir + "/" + kPublicName;
    // Both names are checked before anything is created, so a public key left on its own also
    // stops the command.
    for (const std::string& file : {secret, publicKey}) {
      std::error_code error;
      if (fs::exists(file, error)) throw GF::Error(fmt::format("{0}: a key is already there; keep it or remove it", file));
    }
    fs::create_directories(options.dir);
    HotUpdate::ListSignature::KeyPair pair = HotUpdate::ListSignature::Generate();
    // The secret file gets mode 0600 and the public one 0644, less whatever the umask removes.
    // ReadSecretKey trims the newline added here.
    CreateExclusively(secret, pair.secretKeyHex + "\n", S_IRUSR | S_IWUSR);
    CreateExclusively(publicKey, pair.publicKeyHex + "\n", S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    std::printf("gfhost keygen: %s (secret: keep it off the server and out of the game) and %s\n", secret.c_str(),
                publicKey.c_str());
    std::printf("gfhost keygen: put \"updatePublicKey\": \"%s\" into ProjectSettings/host.json, then publish with "
                "--sign-key %s\n",
                pair.publicKeyHex.c_str(), secret.c_str());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gfhost keygen: %s\n", e.what());
    return 1;
  }
}

namespace publish {

std::string ReadSecretKey(const std::string& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) throw GF::Error(fmt::format("{0}: no such key file", path));
  const std::string text(scenix::TrimWhiteSpace(GF::Utils::FileUtils::GetFileText(path)));
  // Two hex digits make one byte, so the 128 digits are a 64-byte key. The error names the path
  // and leaves out the text, which may be key material.
  if (!HotUpdate::ListSignature::FromHex(text, HotUpdate::ListSignature::SecretKeySize))
    throw GF::Error(fmt::format("{0}: not a secret key of gfhost keygen (128 hexadecimal digits)", path));
  return text;
}

std::string GamePublicKey(const std::string& gameDir) {
  const std::string file = gameDir + "/ProjectSettings/host.json";
  std::ifstream in(file);
  // The false argument makes a syntax error yield a discarded value instead of an exception. That
  // is no object, so a file that does not parse answers "" just as a missing one does.
  const nlohmann::json json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (!json.is_object() || !json.contains(kPublicKeySetting)) return "";
  const nlohmann::json& key = json[kPublicKeySetting];
  // An empty string counts as no setting; a value of another type, such as a number, raises the
  // error below.
  if (key.is_string() && key.get<std::string>().empty()) return "";
  if (!key.is_string() || !HotUpdate::ListSignature::FromHex(key.get<std::string>(), HotUpdate::ListSignature::PublicKeySize))
    throw GF::Error(fmt::format("{0}: the build setting \"{1}\" is not a public key of gfhost keygen (64 hexadecimal "
                                "digits)",
                                file, kPublicKeySetting));
  return std::string(scenix::TrimWhiteSpace(key.get<std::string>()));
}

std::string CheckSigningKey(const std::string& keyFile, const std::string& secretKeyHex,
                            const std::string& gamePublicKey) {
  const std::string publicKey = HotUpdate::SignedStatement::PublicKeyOf(secretKeyHex);
  // An empty gamePublicKey skips the comparison, so a game without the setting accepts whichever
  // key is given. The key returned is the derived one, whose letter case may differ from the
  // setting's.
  if (!gamePublicKey.empty() && !SameHexKey(publicKey, gamePublicKey))
    throw GF::Error(fmt::format("{0}: its public key {1} is not the game's \"{2}\" {3}: the game's clients would "
                                "refuse everything it signs",
                                keyFile, publicKey, kPublicKeySetting, gamePublicKey));
  return publicKey;
}

}  // namespace publish
}  // namespace gfapp
