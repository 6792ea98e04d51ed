#pragma once
// From an asset path to the bundle that holds it. The packer and the client run this same code, so
// they always agree on bundle names.
//
//   GetBundleName("ui/icons/hero", false, true)  -> "ui_icons@1" under a Dir entry for
//                                                   "Assets/BundleResources/UI" without MD5 names
//
// A configured "DirPath" must be "Assets/BundleResources" or begin with "Assets/BundleResources/" (the
// prefix compared without regard to ASCII letter case). Any other entry can never govern an asset: it
// is left out of the lookup settings with the error "bundle.txt: DirPath ... is ignored" (and the
// packer refuses it).

#include <map>
#include <string>
#include <vector>

#include "assets/bundle_data_item.h"

namespace GF::Resource::Bundle {

struct BundleDataSetting {
  std::string DirPath;
  std::vector<std::string> Ignores;  // never filled
  BundlePackStrategy Strategy = BundlePackStrategy::SingleDir;
  std::string SingleNameStrip;
  bool UsedMD5Name = true;
};

class BundleConfig {
 public:
  BundleConfig() = delete;

  static constexpr const char* DirMark = "@1";
  static constexpr const char* FileMark = "@2";
  static constexpr const char* DefaultBundle = "default";
  static constexpr const char* BaseDir = "Assets/BundleResources";

  static const BundleDataSetting Default;
  static const BundleDataSetting DefaultBundlePackStrategy;

  // One setting per configuration entry, DirPath as written. Rebuilt on every call inside the editor.
  static const std::vector<BundleDataSetting>& Packs();
  // The normalised settings ("Assets/BundleResources/UI/Common" -> "ui/common"), built once.
  static const std::vector<BundleDataSetting>& GetBundleSetting();
  // The first setting whose folder holds `relPath` (lowercased), else DefaultBundlePackStrategy.
  static const BundleDataSetting& GetBundlePackStrategy(const std::string& relPath);
  // The bundle name of an asset path; "" (with an error) under a NoBundle folder. The first answer for
  // a path is remembered when `cacheName`, whatever `nameStrip` later asks. An invalid NameStrip
  // pattern raises GF::FormatError.
  static std::string GetBundleName(const std::string& path, bool nameStrip, bool cacheName);
  // The asset's name inside its bundle: the path lowercased.
  static std::string GetAssetName(const std::string& path);
  // Forgets the configuration, the settings and the remembered names; the next lookup reloads.
  static void Reset();

  // Whether a configured DirPath can govern assets (see above).
  static bool IsValidDirPath(const std::string& dirPath);

 private:
  static std::map<std::string, std::string> _bundleNameCache;
  static std::optional<std::vector<BundleDataSetting>> _bundleSettings;
  static std::optional<std::vector<BundleDataSetting>> cachedPacks;
};

}  // namespace GF::Resource::Bundle
