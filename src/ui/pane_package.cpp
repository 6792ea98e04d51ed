/*
 * Loads UI packages, counts their users and removes a package when its last user lets go. Loading
 * and counting are separate steps: AddPackage loads a package once together with its dependencies,
 * and Retain adds a user. Each loaded package holds one reference on each dependency it names,
 * which Release hands back before the package is removed. Clear drops everything regardless of the
 * counts.
 */
#include "ui/pane_package.h"

#include "assets/resource_manager.h"
#include "files/errors.h"
#include "scenix/application.h"
#include "scenix/log.h"
#include "shell/global_config.h"
#include "ui/pane_utils.h"

namespace GF::Resource::UI {

std::shared_ptr<paneui::UIPackage> PanePackage::LoadPackage(const std::string& pkgName) {
  // Development mode reads the files one by one through the callback; otherwise the package comes
  // from asset bundles.
  if (GlobalConfig::IsDevelopmentMode()) {
    scenix::Log::Info("AddPackage:{0}", pkgName);
    return paneui::UIPackage::AddPackage(DevelopmentPath(pkgName), [](const std::string& path, scenix::AssetType type) {
      return PaneUtils::CallLoadAssetAtPath(path, type);
    });
  }
  auto description = ResourceManager::Load(scenix::ToLowerAscii(DescriptionPath(pkgName)), false);
  ResourceManager::Bundle resources;
  // For a package marked with IgnoreResBundle, resources stays empty and the package is built from
  // its description bundle alone.
  if (!IsIgnoreResBundle(pkgName)) resources = ResourceManager::Load(scenix::ToLowerAscii(ResourcePath(pkgName)), false);
  return resources ? paneui::UIPackage::AddPackage(description, resources) : paneui::UIPackage::AddPackage(description);
}

void PanePackage::AddPackage(const std::string& pkgName) {
  if (_loadedPackages.count(pkgName)) return;
  auto package = LoadPackage(pkgName);
  if (!package) scenix::Log::Error("UI包加载失败：{0}", pkgName);
  // Recorded before the dependencies load, so two packages that depend on each other do not
  // recurse forever: the second visit returns at the check above.
  _loadedPackages[pkgName] = package;
  AddDeps(package);
}

// A package without an entry starts from 0, so the first call makes it 1.
void PanePackage::Retain(const std::string& pkgName) { ++_packageRefCount[pkgName]; }

// A package that was never retained is ignored. With a count of 2, the first call leaves 1 and
// returns; the second reaches 0, releases the dependencies and removes the package.
void PanePackage::Release(const std::string& pkgName) {
  auto count = _packageRefCount.find(pkgName);
  if (count == _packageRefCount.end()) return;
  if (--count->second > 0) return;
  auto loaded = _loadedPackages.find(pkgName);
  if (loaded == _loadedPackages.end())
    throw KeyNotFoundError("PanePackage.Release: the package " + pkgName + " is not loaded");
  if (loaded->second) {
    const auto dependencies = loaded->second->dependencies();  // releasing may remove the package
    for (const auto& record : dependencies) {
      if (auto name = record.find("name"); name != record.end()) Release(name->second);
    }
  }
  RemovePackage(pkgName);
}

void PanePackage::RemovePackage(const std::string& pkgName) {
  auto loaded = _loadedPackages.find(pkgName);
  if (loaded == _loadedPackages.end()) return;
  auto package = loaded->second;
  // The local pointer still holds the package here, so its id can be read after the entry is gone.
  _loadedPackages.erase(loaded);
  if (package) paneui::UIPackage::RemovePackage(package->id());
  // In the editor the bundles are left alone.
  if (!scenix::Application::isEditor()) {
    ResourceManager::UnloadBundle(scenix::ToLowerAscii(DescriptionPath(pkgName)));
    ResourceManager::UnloadBundle(scenix::ToLowerAscii(ResourcePath(pkgName)));
  }
}

bool PanePackage::IsExistPackage(const std::string& pkgName) { return _loadedPackages.count(pkgName) > 0; }

void PanePackage::IgnoreResBundle(const std::string& pkgName) { _packageIgnoreResBundle[pkgName] = true; }

void PanePackage::UnIgnoreResBundle(const std::string& pkgName) { _packageIgnoreResBundle.erase(pkgName); }

bool PanePackage::IsIgnoreResBundle(const std::string& pkgName) {
  auto mark = _packageIgnoreResBundle.find(pkgName);
  return mark != _packageIgnoreResBundle.end() && mark->second;
}

void PanePackage::AddDeps(const std::shared_ptr<paneui::UIPackage>& package) {
  if (!package) throw Error("PanePackage.AddDeps: the package did not load");
  for (const auto& record : package->dependencies()) {
    auto name = record.find("name");
    if (name == record.end()) continue;
    // Loads the dependency's own dependencies as well. If two packages name the same one, it is
    // loaded once and counted twice, so it stays until both are released.
    AddPackage(name->second);
    Retain(name->second);
  }
}

void PanePackage::Clear() {
  // The setting is put back after the loop, so it affects only the removals made here.
  const bool unloads = paneui::UIPackage::unloadBundlesOnRemove;
  paneui::UIPackage::unloadBundlesOnRemove = false;  // the bundles stay loaded
  for (const auto& [name, package] : _loadedPackages) {
    if (package) paneui::UIPackage::RemovePackage(package->id());
  }
  paneui::UIPackage::unloadBundlesOnRemove = unloads;
  _loadedPackages.clear();
  _packageRefCount.clear();
}

// Gives 0 both for a package never retained and for one whose count has dropped to 0.
int PanePackage::RefCount(const std::string& pkgName) {
  auto count = _packageRefCount.find(pkgName);
  return count == _packageRefCount.end() ? 0 : count->second;
}

std::shared_ptr<paneui::UIPackage> PanePackage::GetPackage(const std::string& pkgName) {
  auto loaded = _loadedPackages.find(pkgName);
  return loaded == _loadedPackages.end() ? nullptr : loaded->second;
}

}  // namespace GF::Resource::UI
