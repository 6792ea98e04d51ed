/*
 * Checks UI package descriptions in two passes and turns each fault into a readable reason. The
 * first pass looks at one package alone: its name and id, its items, and the references its
 * children make within the package, while a reference into another package only has to be covered
 * by the declared dependencies. The second pass needs the filled plan, because only then can a
 * reference into another package be followed to the item it names. Both passes take a child's
 * references from the same list and judge a target by the same rule, so a field accepts the same
 * item kinds in either case.
 */
#include "app/pack_ui_checks.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <set>

#include "app/pack_ui_widget_checks.h"
#include "paneui/ui_address.h"

namespace gfapp::pack {
namespace {

using Package = scenix::UIPackageDescription;

const std::set<std::string, std::less<>> kItemKinds = {"component", "button", "image", "sound"};
const std::set<std::string, std::less<>> kChildKinds = {"component", "button", "text",   "richtext", "image",  "input",
                                                        "list",      "progress", "slider", "loader", "combo"};

// Judges the text of the path alone and never looks at the disk. A backslash is refused because on
// Linux it is an ordinary character, so "..\x" would pass as one harmless part. Whole parts are
// compared: "a/../b.png" is refused, "a..b.png" is accepted.
bool SafeRelativeFile(const std::string& file) {
  if (file.empty() || file.find('\\') != std::string::npos) return false;
  const std::filesystem::path path(file);
  if (path.is_absolute()) return false;
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return true;
}

// A reference cut into its package and item, both held as copies.
struct Reference {
  std::string package;  // empty: the package itself
  std::string item;
};

Reference Split(const std::string& reference) {
  // A reference that does not split into package and item is taken whole as an item name of the
  // package it stands in.
  if (auto named = paneui::SplitNamedItem(reference)) return {std::string(named->package), std::string(named->item)};
  return {"", reference};
}

// What each kind of reference may reach.
const std::set<std::string, std::less<>>& KindsFor(const char* field) {
  static const std::set<std::string, std::less<>> objects = {"component", "button", "image"};
  static const std::set<std::string, std::less<>> images = {"image"};
  static const std::set<std::string, std::less<>> sounds = {"sound"};
  // "item", "defaultItem" and "url" fall through to the objects, so they may reach an image but
  // not a sound.
  if (std::string_view(field) == "image") return images;
  if (std::string_view(field) == "sound") return sounds;
  return objects;
}

// The field name both chooses the allowed kinds and appears in the message. The value points into
// the child, which must outlive this record.
struct ChildReference {
  const char* field;
  const std::string* value;
};

std::vector<ChildReference> ReferencesOf(const Package::Child& child) {
  std::vector<ChildReference> references;
  if (!child.item.empty()) references.push_back({"item", &child.item});
  if (!child.image.empty()) references.push_back({"image", &child.image});
  if (!child.sound.empty()) references.push_back({"sound", &child.sound});
  if (!child.defaultItem.empty()) references.push_back({"defaultItem", &child.defaultItem});
  // A loader's "ui://" address is looked up when it is shown.
  if (!child.url.empty() && !paneui::UrlBody(child.url)) references.push_back({"url", &child.url});
  return references;
}

// Returns only the first reason that applies, or "" when the target fits. A null target stands for
// a package that the plan does not hold.
std::string CheckTarget(const Package* target, const std::string& packageName, const Reference& ref,
                        const char* field, const std::string& where) {
  if (target == nullptr) return fmt::format("{0}: \"{1}\" names the package \"{2}\", which is not packed", where,
                                            field, packageName);
  const Package::Item* item = target->FindItem(ref.item);
  if (item == nullptr)
    return fmt::format("{0}: \"{1}\" names the item \"{2}\", which the package {3} does not have", where, field,
                       ref.item, packageName);
  if (!KindsFor(field).count(item->kind))
    return fmt::format("{0}: \"{1}\" names \"{2}\", a {3} item, which cannot be used there", where, field, ref.item,
                       item->kind);
  return "";
}

void CheckItem(const Package& package, const Package::Item& item, std::vector<std::string>& reasons) {
  const std::string where = fmt::format("item \"{0}\"", item.name);
  if (!kItemKinds.count(item.kind))
    reasons.push_back(fmt::format("{0}: \"kind\" must be component, button, image or sound, not \"{1}\"", where,
                                  item.kind));
  // An unknown kind counts as one without a file, so such an item with a "file" gets two reasons.
  const bool hasFile = item.kind == "image" || item.kind == "sound";
  if (hasFile && !SafeRelativeFile(item.file))
    reasons.push_back(fmt::format("{0}: \"file\" must name a file inside the package folder", where));
  if (!hasFile && !item.file.empty())
    reasons.push_back(fmt::format("{0}: only image and sound items have a \"file\"", where));
  if (hasFile && !item.children.empty()) reasons.push_back(fmt::format("{0}: only components have children", where));
  std::set<std::string> dependencies;
  for (const auto& record : package.dependencies) {
    // A record without a "name" is passed over here because CheckUIPackage reports it once for the
    // whole package.
    if (auto it = record.find("name"); it != record.end()) dependencies.insert(it->second);
  }
  CheckItemWidgets(item, where, reasons);
  for (const auto& child : item.children) {
    const std::string at = fmt::format("{0}, child \"{1}\"", where, child.name);
    if (child.name.empty()) reasons.push_back(where + ": every child needs a \"name\"");
    // The kind is checked only when the child names no item, and an empty kind is accepted.
    if (child.item.empty() && !child.kind.empty() && !kChildKinds.count(child.kind))
      reasons.push_back(
          fmt::format("{0}: \"kind\" must be component, button, text, image, input, list, progress, slider, "
                      "loader or combo, not \"{1}\"",
                      at, child.kind));
    for (const auto& [field, value] : ReferencesOf(child)) {
      const Reference ref = Split(*value);
      // A package may name itself in a reference without listing itself as a dependency.
      if (ref.package.empty() || ref.package == package.packageName) {
        std::string reason = CheckTarget(&package, package.packageName, ref, field, at);
        if (!reason.empty()) reasons.push_back(std::move(reason));
      } else if (!dependencies.count(ref.package)) {
        reasons.push_back(fmt::format("{0}: \"{1}\" names the package \"{2}\", which \"dependencies\" does not list",
                                      at, field, ref.package));
      }
    }
  }
}

}  // namespace

// Gathers all reasons instead of stopping at the first, so one run shows everything to mend in the
// package.
std::vector<std::string> CheckUIPackage(const Package& package, const std::string& folderName) {
  std::vector<std::string> reasons;
  if (package.packageName != folderName)
    reasons.push_back(fmt::format("\"name\" must be the folder's name, \"{0}\"", folderName));
  // Window keys are package + "_" + window, cut again at the first "_".
  if (folderName.find('_') != std::string::npos) reasons.push_back("a package name cannot hold \"_\"");
  if (package.id.empty()) reasons.push_back("\"id\" must not be empty");
  for (const auto& record : package.dependencies) {
    if (!record.count("name")) reasons.push_back("every record of \"dependencies\" needs a \"name\"");
  }
  std::set<std::string> ids, names;
  for (const auto& item : package.items) {
    // An empty id is reported before it reaches the set. Of two items with the id "a", only the
    // second is reported.
    if (item.id.empty() || !ids.insert(item.id).second)
      reasons.push_back(fmt::format("item \"{0}\": \"id\" must be present and unique", item.name));
    if (item.name.empty() || !names.insert(item.name).second)
      reasons.push_back(fmt::format("item id \"{0}\": \"name\" must be present and unique", item.id));
    CheckItem(package, item, reasons);
  }
  return reasons;
}

void CheckUIPackageSet(const PackPlan& plan, Problems& problems) {
  std::map<std::string, const PackAsset*> byName, byId;
  for (const auto& [name, asset] : plan.assets) {
    auto package = std::dynamic_pointer_cast<Package>(asset.file.object);
    if (!package) continue;
    byName.emplace(package->packageName, &asset);
    // The first package in asset name order keeps the id. If three share one, the second and third
    // are each reported against the first.
    auto [it, added] = byId.emplace(package->id, &asset);
    if (!added)
      problems.Add(asset.sourceFile, fmt::format("has the package id \"{0}\", as {1} does", package->id,
                                                 it->second->sourceFile));
  }
  for (const auto& [packageName, asset] : byName) {
    // The cast needs no check, since only assets that passed the dynamic cast above entered the
    // map.
    const auto& package = static_cast<const Package&>(*asset->file.object);
    for (const auto& item : package.items) {
      for (const auto& child : item.children) {
        for (const auto& [field, value] : ReferencesOf(child)) {
          const Reference ref = Split(*value);
          // References within the package are left to CheckItem; reporting them here too would
          // repeat them.
          if (ref.package.empty() || ref.package == packageName) continue;
          auto target = byName.find(ref.package);
          const Package* other =
              target == byName.end() ? nullptr : static_cast<const Package*>(target->second->file.object.get());
          std::string reason = CheckTarget(other, ref.package, ref, field,
                                           fmt::format("item \"{0}\", child \"{1}\"", item.name, child.name));
          if (!reason.empty()) problems.Add(asset->sourceFile, std::move(reason));
        }
      }
    }
  }
}

}  // namespace gfapp::pack
