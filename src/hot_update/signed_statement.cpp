/*
 * Builds and checks small key=value texts whose last line signs everything above it. Write joins
 * the fields in the map's key order, signs that body and appends the signature as hex; Read cuts
 * the text at the last line break, verifies the body and only then parses it into fields. Both
 * sides must treat the same bytes as the body, including the line break that ends it.
 */
#include "hot_update/signed_statement.h"

#include <sodium.h>

#include <vector>

#include "files/errors.h"
#include "hot_update/list_signature.h"
#include "scenix/text.h"

namespace HotUpdate {
namespace {

constexpr std::string_view kSignatureKey = "signature";
constexpr std::string_view kSignatureLine = "signature=";

std::string HexOf(const unsigned char* bytes, std::size_t size) {
  // sodium_bin2hex also writes a terminating zero, so 32 bytes need a buffer of 65 characters; the
  // zero is dropped afterwards to leave 64 digits.
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, size);
  hex.pop_back();
  return hex;
}

// A line break inside a key or value would start a further line, which Read would take for another
// field.
bool Writable(std::string_view text) { return text.find_first_of("\n\r") == std::string_view::npos; }

}  // namespace

std::string SignedStatement::Write(const Fields& fields, const std::string& secretKeyHex) {
  std::string body;
  for (const auto& [key, value] : fields) {
    // A value may contain "=", since Read splits at the first one; a key may not, or it would come
    // back cut short.
    if (key.empty() || key.find('=') != std::string::npos || key == kSignatureKey || !Writable(key) ||
        !Writable(value))
      throw GF::Error("a statement field cannot be written: \"" + key + "\"");
    body += key + "=" + value + "\n";
  }
  const std::string signature = ListSignature::Sign(body, secretKeyHex);
  body += std::string(kSignatureLine) +
          HexOf(reinterpret_cast<const unsigned char*>(signature.data()), signature.size()) + "\n";
  return body;
}

std::optional<SignedStatement::Fields> SignedStatement::Read(std::string_view text, const std::string& publicKeyHex,
                                                             std::string& problem) {
  if (text.size() > MaxSize) {
    problem = "the statement is longer than " + std::to_string(MaxSize) + " bytes";
    return std::nullopt;
  }
  // At most one final line break is removed, so the text reads alike with or without it; a second
  // one leaves an empty last line and is refused.
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  const std::size_t lastLine = text.rfind('\n');
  const std::string_view signatureLine = lastLine == std::string_view::npos ? text : text.substr(lastLine + 1);
  // With no line break there is nothing above the signature, so a lone signature line is refused
  // too.
  if (lastLine == std::string_view::npos || !signatureLine.starts_with(kSignatureLine)) {
    problem = "the statement does not end in its signature";
    return std::nullopt;
  }
  // The +1 keeps the body's closing line break, which Write signed: in "a=1\nsignature=..." the
  // break is at 3 and the body is the 4 bytes "a=1\n".
  const std::string_view body = text.substr(0, lastLine + 1);
  const auto signature = ListSignature::FromHex(signatureLine.substr(kSignatureLine.size()), crypto_sign_BYTES);
  if (!signature) {
    problem = "the statement's signature is not 128 hexadecimal digits";
    return std::nullopt;
  }
  problem = ListSignature::Problem(std::vector<std::uint8_t>(body.begin(), body.end()), *signature, publicKeyHex);
  // An empty problem means the signature verified; no field is parsed before that.
  if (!problem.empty()) return std::nullopt;
  Fields fields;
  // The closing line break is left out of the split, as it would yield an empty last line that
  // counts as malformed.
  for (std::string_view line : scenix::SplitText(body.substr(0, body.size() - 1), '\n')) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0 ||
        !fields.emplace(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))).second) {
      problem = "the statement has a malformed or repeated line";
      return std::nullopt;
    }
  }
  return fields;
}

std::string SignedStatement::Get(const Fields& fields, std::string_view key) {
  const auto found = fields.find(key);
  return found == fields.end() ? "" : found->second;
}

std::string SignedStatement::Sha256Hex(std::string_view bytes) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return HexOf(digest, sizeof digest);
}

std::string SignedStatement::PublicKeyOf(const std::string& secretKeyHex) {
  auto secret = ListSignature::FromHex(secretKeyHex, ListSignature::SecretKeySize);
  if (!secret) throw GF::Error("the secret key is not 128 hexadecimal digits");
  unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
  crypto_sign_ed25519_sk_to_pk(publicKey, secret->data());
  // Wipes the decoded secret from memory once the public key has been taken from it.
  sodium_memzero(secret->data(), secret->size());
  return HexOf(publicKey, sizeof publicKey);
}

}  // namespace HotUpdate
