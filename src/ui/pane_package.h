#pragma once
// UI packages for the windows: each is added to the toolkit once (with the packages it depends on),
// counted per window, widget and dependent package, and removed with its two bundles when the count
// falls to zero. Bundle mode reads "ui/<P>_pkg" and "ui/<P>_atlas" through the resource facade;
// development mode reads the folder "Assets/BundleResources/UI/<P>" through PaneUtils.LoadAssetAtPath.

#include <map>
#include <memory>
#include <string>

#include "paneui/package.h"

namespace GF::Resource::UI {

class PanePackage {
 public:
  PanePackage() = delete;

  static std::string DescriptionPath(const std::string& pkgName) { return "ui/" + pkgName + "_pkg"; }
  static std::string ResourcePath(const std::string& pkgName) { return "ui/" + pkgName + "_atlas"; }
  static std::string DevelopmentPath(const std::string& pkgName) { return "Assets/BundleResources/UI/" + pkgName; }

  // Loads the package and its dependencies unless it is recorded; counts no user. A package that does
  // not load is recorded with none ("UI包加载失败：<P>"), and going on to its dependencies then raises.
  static void AddPackage(const std::string& pkgName);
  static void Retain(const std::string& pkgName);
  // At zero the dependencies are released once each and the package is removed. A name never retained
  // is ignored; one released below zero after its removal raises GF::KeyNotFoundError.
  static void Release(const std::string& pkgName);
  // Removes a recorded package from the toolkit and, outside the editor, unloads its two bundles.
  static void RemovePackage(const std::string& pkgName);
  static bool IsExistPackage(const std::string& pkgName);
  static void IgnoreResBundle(const std::string& pkgName);
  static void UnIgnoreResBundle(const std::string& pkgName);
  static bool IsIgnoreResBundle(const std::string& pkgName);
  // AddPackage and Retain of every dependency; a null package raises GF::Error.
  static void AddDeps(const std::shared_ptr<paneui::UIPackage>& package);
  // Forgets every package and count (removed from the toolkit, bundles left loaded); marks stay.
  static void Clear();

  // The count of a package, 0 when it has none.
  static int RefCount(const std::string& pkgName);
  static std::shared_ptr<paneui::UIPackage> GetPackage(const std::string& pkgName);

 private:
  static std::shared_ptr<paneui::UIPackage> LoadPackage(const std::string& pkgName);

  static inline std::map<std::string, std::shared_ptr<paneui::UIPackage>> _loadedPackages;
  static inline std::map<std::string, int> _packageRefCount;
  static inline std::map<std::string, bool> _packageIgnoreResBundle;
};

}  // namespace GF::Resource::UI
