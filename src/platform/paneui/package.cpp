/*
 * Keeps the added UI packages in one list and finds their items and resources. The AddPackage
 * variants read a description from a bundle or through a loader, and Register then creates the
 * items and lists the package. Lookups by id, name or address walk that list in the order of
 * adding, and objects are made from the items found by ObjectFactory. A resource is read when an
 * item first needs it and then stays with the item. Removal takes the package off the list first,
 * then destroys what loaders handed over for destruction and unloads the bundles if that is
 * switched on.
 */
#include "paneui/package.h"

#include <algorithm>
#include <utility>

#include "paneui/error.h"
#include "paneui/object_factory.h"
#include "paneui/load_errors.h"
#include "paneui/ui_address.h"

namespace paneui {
namespace {

// These are strong references: an added package lives at least until it is taken off the list.
// Items refer back to their package only weakly.
std::vector<std::shared_ptr<UIPackage>>& Packages() {
  static std::vector<std::shared_ptr<UIPackage>> packages;
  return packages;
}

// Loads everything in the bundle to look for the description by type, since its name is not known;
// the first one found is used.
std::shared_ptr<scenix::UIPackageDescription> DescriptionIn(const UIPackage::Bundle& bundle) {
  for (const auto& object : bundle->LoadAllAssets()) {
    if (auto description = std::dynamic_pointer_cast<scenix::UIPackageDescription>(object)) return description;
  }
  return nullptr;
}

// "dir/name.ext" -> {"dir/name", ".ext"}; no extension gives "".
std::pair<std::string, std::string> SplitExtension(const std::string& path) {
  const auto dot = path.rfind('.');
  const auto slash = path.rfind('/');
  // A dot in a folder name starts no extension: in "ui.v2/icon" the dot is at 2 and the last slash
  // at 5, so the whole path is the name.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {path, ""};
  return {path.substr(0, dot), path.substr(dot)};
}

}  // namespace

bool UIPackage::unloadBundlesOnRemove = true;

// Package and file are both lowered: "Login" and "Icons/Ok.png" give "ui/login/icons/ok.png".
std::string ResourceObjectName(std::string_view packageName, std::string_view file) {
  std::string name = "ui/";
  name.append(packageName).append("/").append(file);
  return scenix::ToLowerAscii(name);
}

// Empty once the package is gone, because the address needs the package's id.
std::string PackageItem::url() const {
  auto package = owner();
  return package ? ItemUrl(package->id(), id()) : std::string();
}

// The first object obtained is kept whatever type is asked for later, so the callers cast it and
// get null if it is of another type. A failed direct load is not remembered and is tried again on
// the next use, while an asynchronous loader is asked only once per item.
std::shared_ptr<scenix::Object> PackageItem::Resource(scenix::AssetType type) {
  if (resource_ || requested_) return resource_;
  auto package = owner();
  if (!package) return nullptr;
  if (package->loadAsync_) {
    // Set before the loader is called, so a loader that touches this item again does not start a
    // second request. If it answers through SetItemAsset during the call, the return below already
    // gives the resource.
    requested_ = true;
    auto [name, extension] = SplitExtension(package->assetPath_ + "/" + description_.file);
    package->loadAsync_(name, extension, type, package->GetItemById(id()));
  } else {
    resource_ = package->LoadResource(description_.file, type);
  }
  return resource_;
}

std::shared_ptr<scenix::Texture> PackageItem::texture() {
  return std::dynamic_pointer_cast<scenix::Texture>(Resource(scenix::AssetType::Texture));
}

std::shared_ptr<scenix::AudioClip> PackageItem::audio() {
  return std::dynamic_pointer_cast<scenix::AudioClip>(Resource(scenix::AssetType::AudioClip));
}

UIPackage::UIPackage(std::shared_ptr<scenix::UIPackageDescription> description, Bundle descriptionBundle,
                     Bundle resources, std::string assetPath, AssetLoader loader)
    : description_(std::move(description)),
      descriptionBundle_(std::move(descriptionBundle)),
      resourceBundle_(std::move(resources)),
      assetPath_(std::move(assetPath)),
      loader_(std::move(loader)) {}

// Items are made here and not in the constructor because each holds a weak pointer to its package,
// which needs the shared pointer to exist first. Only ids are checked for duplicates; packages of
// the same name can stand side by side.
std::shared_ptr<UIPackage> UIPackage::Register(std::shared_ptr<UIPackage> package) {
  if (auto existing = GetById(package->id())) return existing;
  for (const auto& item : package->description_->items) {
    package->items_.push_back(std::make_shared<PackageItem>(package, item));
  }
  Packages().push_back(package);
  return package;
}

std::shared_ptr<UIPackage> UIPackage::AddPackage(const Bundle& description, const Bundle& resources) {
  if (!description) throw Error("UIPackage.AddPackage: the description bundle is null");
  auto found = DescriptionIn(description);
  if (!found) {
    LoadErrors::Log("UIPackage.AddPackage: the bundle {0} holds no UI package description", description->path());
    return nullptr;
  }
  // Without a resource bundle the description bundle fills both places, so resources are looked up
  // in it.
  return Register(std::make_shared<UIPackage>(found, description, resources ? resources : description, "", nullptr));
}

std::shared_ptr<UIPackage> UIPackage::AddPackage(const Bundle& description) { return AddPackage(description, nullptr); }

// The loader is called for package.json before it is moved into the package, which uses it for the
// item files later. The caller must pass a loader that is not empty.
std::shared_ptr<UIPackage> UIPackage::FromFolder(const std::string& assetPath, AssetLoader loader) {
  auto found = std::dynamic_pointer_cast<scenix::UIPackageDescription>(
      loader(assetPath + "/package.json", scenix::AssetType::UIPackage));
  if (!found) {
    LoadErrors::Log("UIPackage.AddPackage: {0}/package.json is not a UI package description", assetPath);
    return nullptr;
  }
  return std::make_shared<UIPackage>(found, nullptr, nullptr, assetPath, std::move(loader));
}

std::shared_ptr<UIPackage> UIPackage::AddPackage(const std::string& assetPath, AssetLoader loader) {
  if (!loader) throw Error("UIPackage.AddPackage: no asset loader for " + assetPath);
  auto package = FromFolder(assetPath, std::move(loader));
  return package ? Register(std::move(package)) : nullptr;
}

std::shared_ptr<UIPackage> UIPackage::AddPackageLoadedBy(const std::string& assetPath, ResourceLoader load,
                                                         AsyncResourceLoader loadAsync) {
  if (!load) throw Error("UIPackage.AddPackage: no resource loader for " + assetPath);
  // Made before the package because package.json is loaded before there is a package to hold the
  // list. The wrapped loader and the package then share it, so objects loaded later are added to
  // the same list that removal empties.
  auto destroyOnRemove = std::make_shared<Objects>();
  auto package = FromFolder(assetPath, [load, destroyOnRemove](const std::string& path, scenix::AssetType type) {
    // The game's loader takes the path in two parts: "UI/Login/package.json" is passed as
    // "UI/Login/package" and ".json".
    auto [name, extension] = SplitExtension(path);
    auto [asset, destroyMethod] = load(name, extension, type);
    if (asset && destroyMethod == DestroyMethod::Destroy) destroyOnRemove->push_back(asset);
    return asset;
  });
  if (!package) return nullptr;
  package->destroyOnRemove_ = std::move(destroyOnRemove);
  package->loadAsync_ = std::move(loadAsync);
  // Listed last, so whoever finds the package finds it with its destroy list and asynchronous
  // loader in place.
  return Register(std::move(package));
}

void UIPackage::RemovePackage(std::string_view idOrName) {
  auto& packages = Packages();
  auto it = std::find_if(packages.begin(), packages.end(),
                         [&](const auto& package) { return package->id() == idOrName || package->name() == idOrName; });
  if (it == packages.end()) return;
  // This copy keeps the package alive after the erase, and erasing before Remove means lookups
  // made during the removal no longer find it.
  auto package = *it;
  packages.erase(it);
  package->Remove();
}

void UIPackage::RemoveAllPackages() {
  // The list is emptied before the first package is removed, for the same reason as in
  // RemovePackage.
  for (const auto& package : std::exchange(Packages(), {})) package->Remove();
}

void UIPackage::Remove() {
  // Emptying the list while taking it over keeps a second removal from destroying the same objects
  // again.
  for (const auto& asset : std::exchange(*destroyOnRemove_, {})) scenix::Object::Destroy(asset);
  if (unloadBundlesOnRemove) UnloadBundles();
}

void UIPackage::UnloadBundles() {
  for (const Bundle& bundle : {descriptionBundle_, resourceBundle_}) {
    // A package made from one bundle meets it twice in this loop, so whether it is alive is asked
    // anew before each Unload.
    if (scenix::IsAlive(bundle)) bundle->Unload(true);
  }
}

std::shared_ptr<UIPackage> UIPackage::GetById(std::string_view id) {
  for (const auto& package : Packages()) {
    if (package->id() == id) return package;
  }
  return nullptr;
}

// Names need not be unique; of several packages with the same name the one added first is found.
std::shared_ptr<UIPackage> UIPackage::GetByName(std::string_view name) {
  for (const auto& package : Packages()) {
    if (package->name() == name) return package;
  }
  return nullptr;
}

// A copy of the list, so a caller may add or remove packages while walking it.
std::vector<std::shared_ptr<UIPackage>> UIPackage::GetPackages() { return Packages(); }

std::shared_ptr<PackageItem> UIPackage::GetItemByURL(std::string_view url) {
  auto body = UrlBody(url);
  if (!body) return nullptr;
  if (auto named = SplitNamedItem(*body)) {
    auto package = GetByName(named->package);
    return package ? package->GetItem(named->item) : nullptr;
  }
  // Ids are written together: the package id is the prefix that leaves an item id of that package.
  for (const auto& package : Packages()) {
    if (!body->starts_with(package->id())) continue;
    // One package id can begin another, so a miss moves on to the next package. With packages "ab"
    // and "ab1", the body "ab1c2" is tried as item "1c2" of "ab", then as "c2" of "ab1".
    if (auto item = package->GetItemById(body->substr(package->id().size()))) return item;
  }
  return nullptr;
}

std::string UIPackage::GetItemURL(std::string_view packageName, std::string_view itemName) {
  auto package = GetByName(packageName);
  auto item = package ? package->GetItem(itemName) : nullptr;
  return item ? item->url() : std::string();
}

std::shared_ptr<UIObject> UIPackage::CreateObject(std::string_view packageName, std::string_view itemName) {
  auto package = GetByName(packageName);
  auto item = package ? package->GetItem(itemName) : nullptr;
  return item ? ObjectFactory::NewObject(item) : nullptr;
}

std::shared_ptr<UIObject> UIPackage::CreateObjectFromURL(std::string_view url) {
  auto item = GetItemByURL(url);
  return item ? ObjectFactory::NewObject(item) : nullptr;
}

// The callback runs before this returns, so callers must not count on it coming later.
void UIPackage::CreateObjectAsync(std::string_view packageName, std::string_view itemName,
                                  const std::function<void(const std::shared_ptr<UIObject>&)>& created) {
  auto object = CreateObject(packageName, itemName);
  if (created) created(object);
}

void UIPackage::SetItemAsset(PackageItem& item, std::shared_ptr<scenix::Object> asset, DestroyMethod destroyMethod) {
  // The asset goes on this package's destroy list, so an item of another package, or one whose
  // package is gone, is refused.
  if (item.owner().get() != this) throw Error("UIPackage.SetItemAsset: the item is not one of " + name());
  if (asset && destroyMethod == DestroyMethod::Destroy) destroyOnRemove_->push_back(asset);
  item.resource_ = std::move(asset);
}

// `described` must point into this package's own description, since its distance from the first
// item is the index: a pointer two places on gives items_[2]. Before Register has filled items_,
// the bounds check gives null.
std::shared_ptr<PackageItem> UIPackage::ItemFor(const scenix::UIPackageDescription::Item* described) const {
  if (described == nullptr) return nullptr;
  // items_ was made from the description's items, one for one and in order.
  const auto at = static_cast<std::size_t>(described - description_->items.data());
  return at < items_.size() ? items_[at] : nullptr;
}

std::shared_ptr<PackageItem> UIPackage::GetItem(std::string_view name) const {
  return ItemFor(description_->FindItem(name));
}

std::shared_ptr<PackageItem> UIPackage::GetItemById(std::string_view id) const {
  return ItemFor(description_->FindItemById(id));
}

// Addresses are tried first because they can hold a slash too. A "Package/Item" reference is
// looked up in the named package alone, with no fallback to this one.
std::shared_ptr<PackageItem> UIPackage::ResolveItem(std::string_view reference) const {
  if (UrlBody(reference)) return GetItemByURL(reference);
  if (auto named = SplitNamedItem(reference)) {
    auto package = GetByName(named->package);
    return package ? package->GetItem(named->item) : nullptr;
  }
  return GetItem(reference);
}

// A package from a folder has a loader and reads through it; one from bundles looks its resource
// up by name alone, and `type` plays no part. Nothing is kept here, so each call loads again.
std::shared_ptr<scenix::Object> UIPackage::LoadResource(const std::string& file, scenix::AssetType type) const {
  std::shared_ptr<scenix::Object> object;
  if (loader_) {
    object = loader_(assetPath_ + "/" + file, type);
  } else if (scenix::IsAlive(resourceBundle_)) {
    object = resourceBundle_->LoadAsset(ResourceObjectName(name(), file));
  }
  if (!object) LoadErrors::Log("UIPackage {0}: the resource {1} cannot be loaded", name(), file);
  return object;
}

}  // namespace paneui
