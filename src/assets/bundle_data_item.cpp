/*
 * Loads the bundle rules and keeps them, sorted, in the static BundleItems. On first use GetConfig
 * takes the text from a project file or from the configuration bundle, has DeserializeResItem
 * parse and filter it, appends the result and sorts the list. GetConfigByPath uses the same parser
 * but leaves BundleItems alone and returns the entries in file order. BundleConfig builds its
 * settings from the sorted list and relies on that order.
 */
#include "assets/bundle_data_item.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "assets/bundle_mgr.h"
#include "files/errors.h"
#include "files/file_utils.h"
#include "files/text_encoding.h"
#include "scenix/application.h"
#include "scenix/asset_types.h"
#include "scenix/bundle.h"
#include "scenix/log.h"
#include "scenix/text.h"
#include "shell/global_config.h"

namespace GF::Resource::Bundle {

// Absent and empty differ: after an empty text the list stays absent and the next GetConfig reads
// again, while a text that yields no entries leaves an empty list that counts as loaded.
std::optional<std::vector<ResItemInfo>> BundleDataItem::BundleItems;

namespace {

using nlohmann::json;

// What the value reads as in text: strings as they are, other values as JSON writes them.
std::string TextForm(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

int32_t ParseInt32(const std::string& text) {
  std::string_view digits = scenix::TrimWhiteSpace(text);
  // from_chars does not accept a leading plus sign, so it is removed here: " +2 " reads as 2.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check refuses trailing characters: "1.0" stops at the dot and throws. A number outside
  // 32 bits throws as well.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    throw FormatError(fmt::format("bundle.txt: \"Strategy\" \"{0}\" is not a 32-bit integer", text));
  return value;
}

// A JSON true or false arrives here as its text, so booleans and strings share one path; a number
// such as 1 throws.
bool ParseBool(const std::string& text) {
  const std::string lower = scenix::ToLowerAscii(scenix::TrimWhiteSpace(text));
  if (lower == "true") return true;
  if (lower == "false") return false;
  throw FormatError(fmt::format("bundle.txt: \"UsedMD5\" \"{0}\" is not true or false", text));
}

const json* Value(const json& object, const char* key) {
  auto it = object.find(key);
  // An explicit null counts as a missing key, so the default in ResItemInfo applies.
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

ResItemInfo ReadEntry(const json& object) {
  ResItemInfo item;
  if (const json* v = Value(object, "DirPath")) item.DirPath = TextForm(*v);
  if (const json* v = Value(object, "Strategy"))
    item.Strategy = static_cast<BundlePackStrategy>(ParseInt32(TextForm(*v)));
  if (const json* v = Value(object, "UsedMD5")) item.UsedMD5 = ParseBool(TextForm(*v));
  if (const json* v = Value(object, "NameStrip")) item.NameStrip = TextForm(*v);
  return item;
}

// Splits on both kinds of slash and compares whole segments: "a/../b" and "a\.." are caught,
// "a..b/c" is not.
bool HasDotDotSegment(std::string_view path) {
  size_t begin = 0;
  while (begin <= path.size()) {
    const size_t end = std::min(path.find_first_of("/\\", begin), path.size());
    if (path.substr(begin, end - begin) == "..") return true;
    // Without a further separator, end is the path's size, so begin passes it and the loop stops.
    begin = end + 1;
  }
  return false;
}

std::string ConfigText() {
  if (GlobalConfig::IsDevelopmentMode()) {
    const std::string path = scenix::Application::gameDir() + "/" + BundleDataItem::ConfigPath;
    return Utils::FileUtils::GetFileText(path);
  }
  return BundleDataItem::LoadBundleConfig("ConfigBundle", "bundle", true);
}

}  // namespace

const std::vector<ResItemInfo>& BundleDataItem::GetConfig() {
  if (!BundleItems) {
    const std::string text = ConfigText();
    // Parse everything first: a parse error must leave nothing half loaded.
    if (!text.empty()) AppendResItems(DeserializeResItem(text));
    if (BundleItems) {
      // Sorting the whole list puts nested folders ahead of their parents, which the first-match
      // lookup in BundleConfig depends on.
      std::stable_sort(BundleItems->begin(), BundleItems->end(),
                       [](const ResItemInfo& a, const ResItemInfo& b) { return SortFunc(a, b) < 0; });
    }
  }
  // Static, so that a reference can be returned when nothing was loaded.
  static const std::vector<ResItemInfo> none;
  return BundleItems ? *BundleItems : none;
}

std::vector<ResItemInfo> BundleDataItem::GetConfigByPath(const std::string& path) {
  const std::filesystem::path file(path);
  const std::string full = file.is_absolute() ? path : scenix::Application::gameDir() + "/" + path;
  const std::string text = Utils::FileUtils::GetFileText(full);
  if (text.empty()) return {};
  return DeserializeResItem(text);
}

std::string BundleDataItem::LoadBundleConfig(const std::string& dirName, const std::string& assetName, bool /*isMD5*/) {
  // "ConfigBundle" becomes "configbundle@1" before hashing, the form a folder bundle's name has in
  // BundleConfig.
  const std::string bundleName = Utils::FileUtils::MD5Path(scenix::ToLowerAscii(dirName + "@1"));
  auto bundle = BundleMgr::LoadBundleFromFile(bundleName);
  if (!bundle) return "";
  std::string text;
  // The text is copied out and the asset handle leaves its scope before the bundle is unloaded.
  if (auto asset = bundle->LoadAsset<scenix::TextAsset>(assetName)) text = asset->text();
  bundle->Unload(true);
  return text;
}

std::vector<ResItemInfo> BundleDataItem::DeserializeResItem(const std::string& text,
                                                            std::vector<std::string>* rejected) {
  // With exceptions off, malformed JSON gives a discarded value that is not an array, so it ends
  // in the same empty result.
  const json doc = json::parse(text, nullptr, false);
  if (!doc.is_array()) return {};
  std::vector<ResItemInfo> items;
  std::set<std::string> dirPaths;
  auto reject = [&](size_t number, const std::string& entry, const char* reason) {
    std::string line = fmt::format("entry {0} ({1}) {2} and is left out", number, entry, reason);
    if (rejected) {
      rejected->push_back(std::move(line));
    } else {
      scenix::Log::Error("bundle.txt: {0}", line);
    }
  };
  for (size_t i = 0; i < doc.size(); ++i) {
    const json& element = doc[i];
    if (!element.is_object()) {
      reject(i + 1, element.dump(), "is not an object");
      continue;
    }
    // A value that does not parse throws out of the whole call; unlike the rejections below, it
    // does not just drop one entry.
    ResItemInfo item = ReadEntry(element);
    if (HasDotDotSegment(item.DirPath)) {
      // A path refused here is not recorded in dirPaths.
      reject(i + 1, item.DirPath, "has a \"..\" segment");
    } else if (!dirPaths.insert(scenix::ToLowerAscii(item.DirPath)).second) {
      // The first entry wins, and "UI" and "ui" count as equal because lookups use lowercased
      // paths. Entries without a DirPath read as "", so a second one is refused as a repeat.
      reject(i + 1, item.DirPath, "repeats an earlier DirPath");
    } else {
      items.push_back(std::move(item));
    }
  }
  return items;
}

void BundleDataItem::AppendResItems(const std::vector<ResItemInfo>& items) {
  // Called before the first GetConfig, this makes the list count as loaded: GetConfig then returns
  // it as it stands, without reading the configuration or sorting.
  if (!BundleItems) BundleItems.emplace();
  BundleItems->insert(BundleItems->end(), items.begin(), items.end());
}

int BundleDataItem::SortFunc(const ResItemInfo& a, const ResItemInfo& b) {
  // Lengths and the ordinal order count UTF-16 code units, as the bundle tools did.
  const std::u16string ua = Utils::Utf8ToUtf16(a.DirPath);
  const std::u16string ub = Utils::Utf8ToUtf16(b.DirPath);
  // The sizes are cast before subtracting because they are unsigned. Lengths 30 and 25 give -5,
  // which puts the longer a first.
  if (ua.size() != ub.size()) return static_cast<int>(ub.size()) - static_cast<int>(ua.size());
  // Compares b with a, not a with b, so of "x/b" and "x/a" the result places "x/b" first.
  const int order = ub.compare(ua);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace GF::Resource::Bundle
