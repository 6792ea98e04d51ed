#pragma once
// Detached Ed25519 signatures (libsodium) of version lists. The signature of "version_list.V" is the
// file "version_list.V.sig" beside it: the 64 signature bytes over the list's compressed bytes, exactly
// as served. Keys are written as hexadecimal text: the public key (32 bytes, 64 digits) goes into the
// build setting "updatePublicKey", the secret key (64 bytes, 128 digits) stays with the publisher.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace HotUpdate {

class ListSignature {
 public:
  static constexpr const char* Suffix = ".sig";
  static constexpr std::size_t PublicKeySize = 32;
  static constexpr std::size_t SecretKeySize = 64;

  // "" when `signature` signs `body` under `publicKeyHex`; otherwise why not.
  static std::string Problem(const std::vector<std::uint8_t>& body, const std::vector<std::uint8_t>& signature,
                             const std::string& publicKeyHex);
  // The detached signature of `bytes` under a secret key. Raises GF::Error for a malformed key.
  static std::string Sign(std::string_view bytes, const std::string& secretKeyHex);
  // A new key pair as hexadecimal texts.
  struct KeyPair {
    std::string publicKeyHex;
    std::string secretKeyHex;
  };
  static KeyPair Generate();

  // `hex` as `size` bytes; nullopt unless it is exactly 2 * size hexadecimal digits (white space
  // around it is ignored).
  static std::optional<std::vector<std::uint8_t>> FromHex(std::string_view hex, std::size_t size);
};

}  // namespace HotUpdate
