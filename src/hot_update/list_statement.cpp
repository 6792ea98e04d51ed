/*
 * Builds and checks the signed statement that ties a version list to its platform, version and
 * digest. Write gathers the fields and has SignedStatement sign them; Problem verifies the
 * signature first, then compares field by field and returns the first mismatch as text.
 */
#include "hot_update/list_statement.h"

#include <string_view>

#include "hot_update/signed_statement.h"

namespace HotUpdate {
namespace {

// A view without a copy, valid only while the vector lives unchanged.
std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

std::string ListStatement::Write(const std::string& platform, const std::string& version,
                                 const std::string& listBytes, const std::string& secretKeyHex,
                                 const std::optional<std::string>& patchIndexBytes) {
  SignedStatement::Fields fields{{"kind", Kind},
                                 {"platform", platform},
                                 {"version", version},
                                 {"list-sha256", SignedStatement::Sha256Hex(listBytes)}};
  if (patchIndexBytes) fields.emplace(PatchesKey, SignedStatement::Sha256Hex(*patchIndexBytes));
  return SignedStatement::Write(fields, secretKeyHex);
}

std::string ListStatement::Problem(const std::vector<std::uint8_t>& statement, const std::string& platform,
                                   const std::string& version, const std::vector<std::uint8_t>& listBytes,
                                   const std::string& publicKeyHex, std::string* patchesSha256) {
  std::string problem;
  const auto fields = SignedStatement::Read(AsText(statement), publicKeyHex, problem);
  if (!fields) return problem;
  const auto named = [&fields](const char* key) { return SignedStatement::Get(*fields, key); };
  if (named("kind") != Kind) return "the statement is not a version list's (kind \"" + named("kind") + "\")";
  if (named("platform") != platform)
    return "the statement is for the platform \"" + named("platform") + "\", not " + platform;
  // Compared as text, not as numbers, so the caller must pass the same Main.Sub.Fix spelling that
  // was signed.
  if (named("version") != version) return "the statement is for the version \"" + named("version") + "\", not " + version;
  if (named("list-sha256") != SignedStatement::Sha256Hex(AsText(listBytes)))
    return "the list's bytes are not the ones the statement names";
  // Reached only after every check has passed, so a refusal leaves the caller's string as it was.
  if (patchesSha256) *patchesSha256 = named(PatchesKey);
  return "";
}

}  // namespace HotUpdate
