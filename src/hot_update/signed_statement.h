#pragma once
// A signed statement: the small text that a publisher's Ed25519 key vouches for. A signature over a
// file's bytes alone says nothing about which file it is, so a valid list could be served as another
// version's or another platform's; a statement names what the bytes are (platform, version, digest).
//
//   kind=version-list
//   platform=Android
//   version=1.0.2
//   list-sha256=<64 hex digits>
//   signature=<128 hex digits>
//
// One "key=value" per line ("\n"); the last line is the signature of every byte before it, under the
// game's key. Keys are unique. The whole text is at most MaxSize bytes.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace HotUpdate {

class SignedStatement {
 public:
  using Fields = std::map<std::string, std::string, std::less<>>;

  static constexpr std::size_t MaxSize = 4096;

  // The statement of `fields` signed with the secret key (hex). Raises GF::Error for a malformed key
  // or a field that cannot be written on one line.
  static std::string Write(const Fields& fields, const std::string& secretKeyHex);
  // The fields of `text` when its signature verifies under `publicKeyHex`; nullopt otherwise, with
  // `problem` saying why.
  static std::optional<Fields> Read(std::string_view text, const std::string& publicKeyHex, std::string& problem);
  // The value of `key`, "" when the statement has none.
  static std::string Get(const Fields& fields, std::string_view key);

  // SHA-256 of `bytes` as 64 lower-case hex digits.
  static std::string Sha256Hex(std::string_view bytes);
  // The public key (hex) that belongs to a secret key (hex); raises GF::Error for a malformed one.
  static std::string PublicKeyOf(const std::string& secretKeyHex);
};

}  // namespace HotUpdate
