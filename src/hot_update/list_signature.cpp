/*
 * Checks and creates detached signatures and converts keys between bytes and hexadecimal text.
 * Problem reports a failure as text, while Sign throws on a malformed key. Both, like Generate,
 * start libsodium first.
 */
#include "hot_update/list_signature.h"

#include <sodium.h>

#include "files/errors.h"
#include "scenix/text.h"

namespace HotUpdate {
namespace {

void EnsureSodium() {
  // The first result is kept: after a failed start, later calls throw without another attempt.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw GF::Error("libsodium cannot start");
}

std::string ToHex(const unsigned char* bytes, std::size_t size) {
  // One character more for the NUL that sodium_bin2hex writes: 32 bytes take 65 characters and
  // leave 64 digits.
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, size);
  hex.pop_back();
  return hex;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ListSignature::FromHex(std::string_view hex, std::size_t size) {
  hex = scenix::TrimWhiteSpace(hex);
  if (hex.size() != size * 2) return std::nullopt;
  std::vector<std::uint8_t> bytes(size);
  std::size_t length = 0;
  const std::string text(hex);
  // With no ignored characters and no end pointer, sodium_hex2bin fails at a non-digit instead of
  // stopping there.
  if (sodium_hex2bin(bytes.data(), bytes.size(), text.c_str(), text.size(), nullptr, &length, nullptr) != 0 ||
      length != size)
    return std::nullopt;
  return bytes;
}

std::string ListSignature::Problem(const std::vector<std::uint8_t>& body, const std::vector<std::uint8_t>& signature,
                                   const std::string& publicKeyHex) {
  EnsureSodium();
  const auto key = FromHex(publicKeyHex, PublicKeySize);
  if (!key) return "the build setting \"updatePublicKey\" is not 64 hexadecimal digits";
  // Checked first, because the verify call gets a bare pointer and reads 64 bytes from it.
  if (signature.size() != crypto_sign_BYTES) return "the signature is not 64 bytes";
  if (crypto_sign_verify_detached(signature.data(), body.data(), body.size(), key->data()) != 0)
    return "the signature does not match the list";
  return "";
}

std::string ListSignature::Sign(std::string_view bytes, const std::string& secretKeyHex) {
  EnsureSodium();
  auto key = FromHex(secretKeyHex, SecretKeySize);
  if (!key) throw GF::Error("the secret key is not 128 hexadecimal digits");
  std::string signature(crypto_sign_BYTES, '\0');
  crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), key->data());
  // A plain memset on a buffer about to be freed may be optimised away; sodium_memzero is not.
  sodium_memzero(key->data(), key->size());
  return signature;
}

ListSignature::KeyPair ListSignature::Generate() {
  EnsureSodium();
  unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
  unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
  crypto_sign_keypair(publicKey, secretKey);
  KeyPair pair{ToHex(publicKey, sizeof publicKey), ToHex(secretKey, sizeof secretKey)};
  // The returned pair still holds the secret as text, so the caller has to protect it.
  sodium_memzero(secretKey, sizeof secretKey);
  return pair;
}

}  // namespace HotUpdate
