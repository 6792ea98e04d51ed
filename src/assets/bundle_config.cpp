/*
 * Turns an asset path into a bundle name using the folder rules from BundleDataItem. Packs copies
 * the raw entries, GetBundleSetting filters and normalises them, GetBundlePackStrategy picks the
 * rule for a path, and GetBundleName builds the name from it. Three static caches hold the results
 * of these stages, and they stay in step only because Reset clears them together with
 * BundleDataItem::BundleItems.
 */
#include "assets/bundle_config.h"

// Must stand before pcre2.h: it maps the generic pcre2_ names to the 8-bit library, which works on
// the bytes of a std::string.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include <algorithm>
#include <memory>

#include "files/errors.h"
#include "files/file_utils.h"
#include "scenix/application.h"
#include "scenix/asset_types.h"
#include "scenix/log.h"

namespace GF::Resource::Bundle {

const BundleDataSetting BundleConfig::Default{BaseDir, {}, BundlePackStrategy::SingleDir, "", true};
// The empty DirPath is what leads GetBundleName to the "default" bundle for a path that no rule
// matches.
const BundleDataSetting BundleConfig::DefaultBundlePackStrategy{"", {}, BundlePackStrategy::SingleDir, "", true};
std::map<std::string, std::string> BundleConfig::_bundleNameCache;
std::optional<std::vector<BundleDataSetting>> BundleConfig::_bundleSettings;
std::optional<std::vector<BundleDataSetting>> BundleConfig::cachedPacks;

namespace {

// Must equal the length of BaseDir: 6 for "Assets", 1 for the slash, 15 for "BundleResources".
// Change the two together.
constexpr size_t kBaseDirLength = 22;  // "Assets/BundleResources"

bool IsBlank(const std::string& text) {
  // The unsigned char parameter is needed because isspace is undefined for negative values, which
  // UTF-8 bytes can be as plain char. Empty text counts as blank.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

std::string ReplaceAll(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

struct CodeDeleter {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};

// Strip patterns are few and reused for every name; each is compiled once.
const pcre2_code* CompiledPattern(const std::string& pattern) {
  // Entries are not erased, even by Reset, so the returned pointers stay valid. A pattern that
  // fails to compile is not stored and throws again on its next use.
  static std::map<std::string, std::unique_ptr<pcre2_code, CodeDeleter>> compiled;
  auto it = compiled.find(pattern);
  if (it != compiled.end()) return it->second.get();
  int error = 0;
  PCRE2_SIZE at = 0;
  pcre2_code* code =
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), PCRE2_UTF, &error, &at, nullptr);
  if (!code) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(error, message, sizeof(message));
    throw FormatError(fmt::format("bundle.txt: the NameStrip \"{0}\" is not a valid regular expression: {1} at {2}",
                                  pattern, reinterpret_cast<const char*>(message), at));
  }
  return compiled.emplace(pattern, code).first->second.get();
}

// Removes every match of `pattern` from `text`.
std::string StripMatches(const std::string& text, const std::string& pattern) {
  const pcre2_code* code = CompiledPattern(pattern);
  std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
      pcre2_match_data_create_from_pattern(code, nullptr), &pcre2_match_data_free);
  // One unit more than the text, because pcre2_substitute also needs room for a terminating zero.
  // For "icon_12" and the pattern "_\d+$" the buffer is 8, and the call sets the length to 4,
  // without the zero.
  PCRE2_SIZE length = text.size() + 1;
  std::string out(length, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int rc =
        pcre2_substitute(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0,
                         PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, match.get(), nullptr,
                         reinterpret_cast<PCRE2_SPTR>(""), 0, reinterpret_cast<PCRE2_UCHAR*>(out.data()), &length);
    if (rc >= 0) {
      out.resize(length);
      return out;
    }
    if (rc != PCRE2_ERROR_NOMEMORY) break;
    out.assign(length, '\0');  // `length` now holds the size needed
  }
  throw FormatError(fmt::format("bundle.txt: the NameStrip \"{0}\" cannot be applied to \"{1}\"", pattern, text));
}

std::string NormalisedDirPath(const std::string& dirPath) {
  // Requires a path that passed IsValidDirPath; substr throws on anything shorter than the base
  // folder. The base folder itself gives an empty string.
  std::string folder = scenix::ToLowerAscii(dirPath.substr(kBaseDirLength));
  folder.erase(0, folder.find_first_not_of('/'));
  return folder;
}

}  // namespace

bool BundleConfig::IsValidDirPath(const std::string& dirPath) {
  const std::string lower = scenix::ToLowerAscii(dirPath);
  const std::string base = scenix::ToLowerAscii(BaseDir);
  // The added slash refuses sibling folders such as "Assets/BundleResourcesOld".
  return lower == base || lower.starts_with(base + "/");
}

const std::vector<BundleDataSetting>& BundleConfig::Packs() {
  // Inside the editor this rebuilds the vector, so references to its elements from an earlier call
  // become invalid. Lookups still use _bundleSettings and see new packs only after Reset.
  if (!cachedPacks || scenix::Application::isEditor()) {
    std::vector<BundleDataSetting> packs;
    for (const ResItemInfo& item : BundleDataItem::GetConfig()) {
      packs.push_back(BundleDataSetting{item.DirPath, {}, item.Strategy, item.NameStrip, item.UsedMD5});
    }
    cachedPacks = std::move(packs);
  }
  return *cachedPacks;
}

const std::vector<BundleDataSetting>& BundleConfig::GetBundleSetting() {
  if (!_bundleSettings) {
    std::vector<BundleDataSetting> settings;
    for (const BundleDataSetting& pack : Packs()) {
      if (!IsValidDirPath(pack.DirPath)) {
        scenix::Log::Error("bundle.txt: DirPath \"{0}\" does not begin with \"{1}/\" and is ignored", pack.DirPath,
                           BaseDir);
        continue;
      }
      BundleDataSetting setting = pack;
      setting.DirPath = NormalisedDirPath(pack.DirPath);
      settings.push_back(std::move(setting));
    }
    // Assigned only once the loop is done, so an exception from Packs leaves the settings absent
    // and the next call tries again.
    _bundleSettings = std::move(settings);
  }
  return *_bundleSettings;
}

const BundleDataSetting& BundleConfig::GetBundlePackStrategy(const std::string& relPath) {
  for (const BundleDataSetting& setting : GetBundleSetting()) {
    const std::string& dir = setting.DirPath;
    // "ui/common" matches "ui/common/a" but not "ui/commons/a". The settings keep the order of
    // GetConfig, longest DirPath first, so a nested folder's rule is met before its parent's.
    if (relPath.size() > dir.size() && relPath.starts_with(dir) && relPath[dir.size()] == '/') return setting;
  }
  return DefaultBundlePackStrategy;
}

std::string BundleConfig::GetBundleName(const std::string& path, bool nameStrip, bool cacheName) {
  const std::string lower = scenix::ToLowerAscii(path);
  if (auto cached = _bundleNameCache.find(lower); cached != _bundleNameCache.end()) return cached->second;

  const BundleDataSetting& setting = GetBundlePackStrategy(lower);
  std::string base;
  switch (setting.Strategy) {
    case BundlePackStrategy::SingleDir:
      base = setting.DirPath.empty() ? DefaultBundle : setting.DirPath;
      break;
    case BundlePackStrategy::Dir:
      // A path matched by a rule has a slash right after the rule's folder, so rfind finds one:
      // "ui/icons/hero" gives "ui/icons".
      base = lower.substr(0, lower.rfind('/'));
      break;
    case BundlePackStrategy::File:
      base = lower;
      break;
    default:
      // The empty answer is not cached, so the error is logged again on the next request.
      scenix::Log::Error("bundleName == null! path: {0}", lower);
      return "";
  }
  // The pattern sees the lowercased base with its slashes and without the mark, so "$" matches the
  // end of the folder or file path.
  if (nameStrip && !IsBlank(setting.SingleNameStrip)) base = StripMatches(base, setting.SingleNameStrip);
  std::string name = scenix::ToLowerAscii(base) + (setting.Strategy == BundlePackStrategy::File ? FileMark : DirMark);
  // Runs after the mark is added and before hashing. Under a File rule, "UI/Hero 1" becomes
  // "ui/hero 1@2" and then "ui_hero_1@2".
  name = ReplaceAll(ReplaceAll(std::move(name), ' ', '_'), '/', '_');
  if (setting.UsedMD5Name) name = Utils::FileUtils::MD5Path(name);
  if (cacheName) _bundleNameCache[lower] = name;
  return name;
}

std::string BundleConfig::GetAssetName(const std::string& path) { return scenix::ToLowerAscii(path); }

// References obtained earlier from Packs, GetBundleSetting or a matched rule must not be used
// after this call.
void BundleConfig::Reset() {
  cachedPacks.reset();
  BundleDataItem::BundleItems.reset();
  _bundleSettings.reset();
  _bundleNameCache.clear();
}

}  // namespace GF::Resource::Bundle
