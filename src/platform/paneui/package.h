#pragma once
// UI packages: a description (items and their layouts, the packages it needs) and resources (images,
// sounds) from a description bundle and a resource bundle, from a description bundle alone (which then
// holds the resources too), or from a package folder read through a loader (development mode).
// Packages are kept by id and by name until removed.
//
// Resources in bundles are named "ui/<package>/<file>" in lower case, <file> being the item's "file";
// a package folder holds "package.json" and the items' files.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "scenix/asset_types.h"
#include "scenix/bundle.h"

namespace paneui {

class UIObject;
class UIPackage;

// What removing a package does to a resource that the game's loader gave it: destroy the object, or
// leave it to whoever else holds it (Unload: the game unloads it; None: nothing to do).
enum class DestroyMethod { Destroy = 0, Unload = 1, None = 2 };

// One item of a package: a component (plain or button) to create, an image or a sound.
class PackageItem {
 public:
  PackageItem(std::weak_ptr<UIPackage> owner, scenix::UIPackageDescription::Item description)
      : owner_(std::move(owner)), description_(std::move(description)) {}

  const std::string& id() const { return description_.id; }
  const std::string& name() const { return description_.name; }
  const std::string& kind() const { return description_.kind; }
  const scenix::UIPackageDescription::Item& description() const { return description_; }
  std::shared_ptr<UIPackage> owner() const { return owner_.lock(); }
  // "ui://" + package id + item id.
  std::string url() const;

  // The resource of an image or sound item, loaded on first use; null (with an error) when missing.
  // With an asynchronous loader the first use asks for it and answers null until it is given.
  std::shared_ptr<scenix::Texture> texture();
  std::shared_ptr<scenix::AudioClip> audio();

 private:
  friend class UIPackage;
  std::shared_ptr<scenix::Object> Resource(scenix::AssetType type);

  std::weak_ptr<UIPackage> owner_;
  scenix::UIPackageDescription::Item description_;
  std::shared_ptr<scenix::Object> resource_;
  bool requested_ = false;  // asked of the asynchronous loader
};

class UIPackage : public std::enable_shared_from_this<UIPackage> {
 public:
  // Development mode: reads one project file (path including its extension) as an object of a type.
  using AssetLoader = std::function<std::shared_ptr<scenix::Object>(const std::string& path, scenix::AssetType type)>;
  using Bundle = std::shared_ptr<scenix::AssetBundle>;
  // A game's own loading: a file of the package folder by name (without extension) and extension (with
  // its dot), as an object of a type; it gives the object and what removal does to it.
  using ResourceLoader = std::function<std::tuple<std::shared_ptr<scenix::Object>, DestroyMethod>(
      const std::string& name, const std::string& extension, scenix::AssetType type)>;
  // The same, answered later through SetItemAsset for the item that needs it.
  using AsyncResourceLoader = std::function<void(const std::string& name, const std::string& extension,
                                               scenix::AssetType type, const std::shared_ptr<PackageItem>& item)>;

  // When true (the default) RemovePackage unloads the bundles a package was made from; a host that owns
  // its bundles turns it off.
  static bool unloadBundlesOnRemove;

  // A null description bundle raises paneui::Error; a bundle without a package description logs an
  // error and gives null. A package whose id is already added gives the one already there.
  static std::shared_ptr<UIPackage> AddPackage(const Bundle& description, const Bundle& resources);
  static std::shared_ptr<UIPackage> AddPackage(const Bundle& description);
  // From the folder at `assetPath` ("Assets/BundleResources/UI/Login"); null when its package.json
  // cannot be read. A null loader raises paneui::Error.
  static std::shared_ptr<UIPackage> AddPackage(const std::string& assetPath, AssetLoader loader);
  // From the folder at `assetPath` through the game's loader (package.json included); with loadAsync the
  // items' resources are asked of it instead. A null load raises paneui::Error.
  static std::shared_ptr<UIPackage> AddPackageLoadedBy(const std::string& assetPath, ResourceLoader load,
                                                       AsyncResourceLoader loadAsync = nullptr);
  // By id or name; nothing for a package that is not added.
  static void RemovePackage(std::string_view idOrName);
  static void RemoveAllPackages();

  static std::shared_ptr<UIPackage> GetById(std::string_view id);
  static std::shared_ptr<UIPackage> GetByName(std::string_view name);
  static std::vector<std::shared_ptr<UIPackage>> GetPackages();
  // "ui://<package id><item id>" or "ui://<package name>/<item name>"; null when no added package has it.
  static std::shared_ptr<PackageItem> GetItemByURL(std::string_view url);
  // The address of an item; "" when the package or the item is missing.
  static std::string GetItemURL(std::string_view packageName, std::string_view itemName);
  // A new object of the item (extensions of the object factory apply); null when the package or the item
  // is missing, or the item is a sound.
  static std::shared_ptr<UIObject> CreateObject(std::string_view packageName, std::string_view itemName);
  static std::shared_ptr<UIObject> CreateObjectFromURL(std::string_view url);
  // Hands the new object (null as for CreateObject) to `created`; packages here are in memory, so at once.
  static void CreateObjectAsync(std::string_view packageName, std::string_view itemName,
                                const std::function<void(const std::shared_ptr<UIObject>&)>& created);

  const std::string& id() const { return description_->id; }
  const std::string& name() const { return description_->packageName; }
  // Records of key-value pairs; the value under "name" names a package this one needs.
  const std::vector<std::map<std::string, std::string>>& dependencies() const { return description_->dependencies; }
  const std::vector<std::shared_ptr<PackageItem>>& items() const { return items_; }
  std::shared_ptr<PackageItem> GetItem(std::string_view name) const;
  std::shared_ptr<PackageItem> GetItemById(std::string_view id) const;
  // An item named from this package: "Item" here, or "Package/Item" in another added package.
  std::shared_ptr<PackageItem> ResolveItem(std::string_view reference) const;

  // Reads one resource file of this package as an object of `type`; null with an error when missing.
  std::shared_ptr<scenix::Object> LoadResource(const std::string& file, scenix::AssetType type) const;
  // The answer of an asynchronous loader for one of this package's items.
  void SetItemAsset(PackageItem& item, std::shared_ptr<scenix::Object> asset, DestroyMethod destroyMethod);

  UIPackage(std::shared_ptr<scenix::UIPackageDescription> description, Bundle descriptionBundle, Bundle resources,
            std::string assetPath, AssetLoader loader);

 private:
  friend class PackageItem;
  using Objects = std::vector<std::shared_ptr<scenix::Object>>;

  // A package read from a folder, not yet added.
  static std::shared_ptr<UIPackage> FromFolder(const std::string& assetPath, AssetLoader loader);
  static std::shared_ptr<UIPackage> Register(std::shared_ptr<UIPackage> package);
  // The item made from one of the description's items; null for null.
  std::shared_ptr<PackageItem> ItemFor(const scenix::UIPackageDescription::Item* described) const;
  // What removal does: the loaders' Destroy objects are destroyed, the bundles unloaded when asked.
  void Remove();
  void UnloadBundles();

  std::shared_ptr<scenix::UIPackageDescription> description_;
  std::vector<std::shared_ptr<PackageItem>> items_;
  Bundle descriptionBundle_;
  Bundle resourceBundle_;  // the description bundle when the package came from one bundle
  std::string assetPath_;
  AssetLoader loader_;
  AsyncResourceLoader loadAsync_;
  std::shared_ptr<Objects> destroyOnRemove_ = std::make_shared<Objects>();  // a loader gave them with Destroy
};

// The object name of a package resource in its bundle: "ui/<package>/<file>" in lower case.
std::string ResourceObjectName(std::string_view packageName, std::string_view file);

}  // namespace paneui
