/*
 * Vets a version text before it is published and moves the stored pointer to it unless the pointer
 * already holds a newer one. Both checks throw GF::Error and change nothing; UpdateLatest is the
 * one function here that writes. It parses its version argument without a catch, so the text
 * should have passed CheckPublishVersion first. A pointer text that is missing or cannot be parsed
 * is treated alike, as naming no version.
 */
#include "app/publish_version.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "app/pack_output.h"
#include "files/errors.h"
#include "files/file_utils.h"
#include "hot_update/version.h"
#include "scenix/text.h"

namespace gfapp::publish {
namespace {

namespace fs = std::filesystem;

bool IsDecimal(std::string_view piece) {
  return !piece.empty() && piece.find_first_not_of("0123456789") == std::string_view::npos;
}

// The pieces are views into the caller's text, which has to outlive them.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0;;) {
    const size_t dot = text.find('.', start);
    // A dot at the end still yields a last, empty piece: "1.2." gives "1", "2" and "", which
    // IsDecimal then turns down.
    pieces.push_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
    if (dot == std::string_view::npos) return pieces;
    start = dot + 1;
  }
}

// The pointer's text, or nothing when there is no file. Raises GF::Error when it cannot be read.
std::optional<std::string> ReadIfPresent(const std::string& path) {
  // With the error_code form a failed look-up counts as no file instead of throwing a filesystem
  // exception.
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  return GF::Utils::FileUtils::GetFileText(path);
}

std::optional<HotUpdate::Version> ParsedOrNothing(const std::string& text) {
  try {
    return HotUpdate::Version(text);
  } catch (const GF::Error&) {
    return std::nullopt;
  }
}

}  // namespace

void CheckPublishVersion(const std::string& version) {
  const auto refuse = [&version](std::string_view reason) {
    throw GF::Error(fmt::format("version \"{0}\": {1}", version, reason));
  };
  // The text becomes a file name on the server and part of the address the client asks for.
  const std::vector<std::string_view> pieces = SplitAtDots(version);
  if (pieces.size() != 3 || !std::all_of(pieces.begin(), pieces.end(), IsDecimal))
    refuse("is not X.Y.Z (three decimal numbers, nothing else)");
  std::string canonical;
  // Three runs of digits may still be refused by the parser; its reason is passed on through
  // refuse, which puts the version in front.
  try {
    canonical = HotUpdate::Version(version).Canonical();
  } catch (const GF::Error& e) {
    refuse(e.what());
  }
  // Clients build the addresses and check the statements from the numbers: "01.2.3" would be asked for
  // as 1.2.3 and never found.
  if (canonical != version) refuse("write it as " + canonical + " (no leading zeros)");
}

void CheckPackageVersion(const std::string& inPackageRoot, const std::string& version, bool force) {
  const std::string file = inPackageRoot + "/" + HotUpdate::Version::VersionFileName;
  const std::optional<std::string> text = ReadIfPresent(file);
  if (!text) throw GF::Error(fmt::format("{0}: no version.txt in the in-package copy; write {1} into it", file, version));
  const std::string packaged(scenix::TrimWhiteSpace(*text));
  // force waives only the comparison: a missing file has already thrown above.
  if (packaged == version || force) return;
  throw GF::Error(fmt::format("{0} says {1}, not {2}: the package's files are not version {2} (write {2} into it "
                              "and pack again, or --force)",
                              file, packaged, version));
}

LatestOutcome UpdateLatest(PublishStore& store, const std::string& key, const std::string& version) {
  LatestOutcome outcome;
  const std::optional<std::string> held = PublishedVersion(store.Read(key));
  // Only a strictly newer pointer stops the write. With 1.3.0 held, 1.2.9 is turned away and newer
  // becomes "1.3.0"; with 1.2.9 held, publishing 1.2.9 writes it again.
  if (held && HotUpdate::Version::Less(HotUpdate::Version(version), HotUpdate::Version(*held))) {
    outcome.newer = *held;
    return outcome;
  }
  store.Write(key, version, PublishStore::Caching::Revalidate);
  outcome.written = true;
  return outcome;
}

std::optional<std::string> PublishedVersion(const std::optional<std::string>& latestText) {
  if (!latestText) return std::nullopt;
  const std::optional<HotUpdate::Version> version = ParsedOrNothing(*latestText);
  if (!version) return std::nullopt;
  return version->Canonical();
}

}  // namespace gfapp::publish
