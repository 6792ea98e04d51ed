#pragma once
// The raw entries of the bundle configuration ("bundle.txt"): which source folder was packed how.
//
// The text is a JSON array of objects:
//   [ { "DirPath": "Assets/BundleResources/UI", "Strategy": 1, "UsedMD5": false, "NameStrip": "_\\d+$" } ]
// "Strategy" defaults to 1 (Dir) and may be a numeric string; "UsedMD5" defaults to true and may be a
// "true"/"false" string in any letter case; a value that does not parse raises GF::FormatError. Elements
// that are not objects are skipped; a text that is empty or not a JSON array gives no entries.
//
// In bundle mode the text comes from the configuration bundle (named by the MD5 text of "configbundle@1",
// text asset "bundle"); in development mode from the file ConfigPath below the game folder.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GF::Resource::Bundle {

enum class BundlePackStrategy : std::int32_t {
  SingleDir = 0,  // one bundle named after the configured folder
  Dir = 1,        // one bundle per directory
  File = 2,       // one bundle per file
  NoBundle = 3,   // not packed; any other value behaves the same
};

struct ResItemInfo {
  std::string DirPath;
  BundlePackStrategy Strategy = BundlePackStrategy::Dir;
  bool UsedMD5 = true;
  std::string NameStrip;
};

class BundleDataItem {
 public:
  BundleDataItem() = delete;

  static constexpr const char* ConfigPath = "Assets/BundleResources/ConfigBundle/bundle.txt";

  // Loads, appends and sorts the entries on the first call (again after Reset); later calls return the
  // same list. A parse error reaches the caller and leaves nothing loaded.
  static const std::vector<ResItemInfo>& GetConfig();
  // Parses the file at `path` (relative to the game folder unless absolute); empty when it is missing.
  static std::vector<ResItemInfo> GetConfigByPath(const std::string& path);
  // The configuration text from its bundle; "" when the bundle or the text is missing. `isMD5` is not
  // consulted: the configuration bundle is always found under its MD5 name.
  static std::string LoadBundleConfig(const std::string& dirName, const std::string& assetName, bool isMD5);
  // Entries that are not objects, whose DirPath has a ".." segment or repeats an earlier DirPath are left
  // out; each one is described in `rejected` when given, otherwise logged as an error.
  static std::vector<ResItemInfo> DeserializeResItem(const std::string& json,
                                                     std::vector<std::string>* rejected = nullptr);
  static void AppendResItems(const std::vector<ResItemInfo>& items);
  // Longer DirPath first; equal lengths: the ordinally greater first.
  static int SortFunc(const ResItemInfo& a, const ResItemInfo& b);

  // Absent until first loaded.
  static std::optional<std::vector<ResItemInfo>> BundleItems;
};

}  // namespace GF::Resource::Bundle
