/*
 * Turns package items and bare kind names into UI objects, and fills a component with the children
 * its item describes. For an item, NewObject makes an image at once, or else takes a component
 * from a registered extension or a built-in class, gives it its name, item and size, and lets it
 * construct itself. BuildChildren makes children through NewChild, which comes back to NewObject
 * for a child that names an item, so a shared nesting count bounds the depth. Extensions are
 * looked up as a component item is built, so registering one changes only objects made afterwards.
 */
#include "paneui/object_factory.h"

#include <map>

#include "paneui/button.h"
#include "paneui/combo_box.h"
#include "paneui/list.h"
#include "paneui/load_errors.h"
#include "paneui/loader.h"
#include "paneui/progress.h"
#include "paneui/rich_text.h"
#include "paneui/text_input.h"
#include "paneui/ui_address.h"
#include "paneui/widget_description.h"

namespace paneui {
namespace {

// Made on the first call, so a registration that runs during another file's static initialisation
// still finds the map ready.
std::map<std::string, ObjectFactory::Creator, std::less<>>& Extensions() {
  static std::map<std::string, ObjectFactory::Creator, std::less<>> extensions;
  return extensions;
}

// Items that contain themselves, directly or not, would never finish building.
int nesting = 0;

// Lowers the count on every way out, an exception included; otherwise each failed build would use
// up a level for good.
struct NestingGuard {
  NestingGuard() { ++nesting; }
  ~NestingGuard() { --nesting; }
};

// The address by ids is tried before the one by names, so it wins when both are registered. The
// creator is returned as a copy, so it may change the registrations while it runs.
ObjectFactory::Creator ExtensionFor(const PackageItem& item) {
  const auto& extensions = Extensions();
  if (extensions.empty()) return nullptr;
  auto package = item.owner();
  if (!package) return nullptr;
  for (const std::string& url : {item.url(), std::string(kUrlPrefix) + package->name() + "/" + item.name()}) {
    if (auto it = extensions.find(url); it != extensions.end()) return it->second;
  }
  return nullptr;
}

std::shared_ptr<UIComponent> NewComponent(const PackageItem& item) {
  if (auto creator = ExtensionFor(item)) {
    if (auto component = creator()) return component;
  }
  if (item.kind() == "button") return std::make_shared<UIButton>();
  return std::make_shared<UIComponent>();
}

void LogMissing(const PackageItem& item, const scenix::UIPackageDescription::Child& child, const std::string& ref) {
  auto package = item.owner();
  LoadErrors::Log("UIPackage {0}: the child {1} of {2} names the item {3}, which no added package has",
                     package ? package->name() : "?", child.name, item.name(), ref);
}

// A child that names an item is built from it; one that names none is a bare object of its kind.
// Null makes BuildChildren skip the child, and an unknown kind does so without a log entry.
std::shared_ptr<UIObject> NewChild(PackageItem& item, const scenix::UIPackageDescription::Child& child) {
  auto package = item.owner();
  if (child.item.empty()) return ObjectFactory::NewObject(child.kind.empty() ? "component" : child.kind);
  auto made = package ? package->ResolveItem(child.item) : nullptr;
  if (!made) {
    LogMissing(item, child, child.item);
    return nullptr;
  }
  return ObjectFactory::NewObject(made);
}

void Describe(UIObject& object, PackageItem& item, const scenix::UIPackageDescription::Child& child) {
  auto package = item.owner();
  object.name = child.name;
  object.SetPosition(child.x, child.y);
  // One positive side is enough to pass both on: 120 by 0 is set as it stands, while 0 by 0 keeps
  // the size the object got from its item.
  if (child.width > 0 || child.height > 0) object.SetSize(child.width, child.height);
  object.SetVisible(child.visible);
  if (child.pivot.size() == 2) object.SetPivot(child.pivot[0], child.pivot[1]);
  if (!child.text.empty()) object.text = child.text;
  if (auto* image = dynamic_cast<UIImage*>(&object); image && !child.image.empty()) {
    auto shown = package ? package->ResolveItem(child.image) : nullptr;
    if (shown) {
      image->texture = shown->texture();
      // Unsized, it covers its texture, so that it is hit where it is drawn.
      if (image->width() <= 0 && image->height() <= 0 && image->texture) {
        image->SetSize(static_cast<float>(image->texture->width), static_cast<float>(image->texture->height));
      }
    } else {
      LogMissing(item, child, child.image);
    }
  }
  if (auto* button = dynamic_cast<UIButton*>(&object); button && !child.sound.empty()) {
    auto played = package ? package->ResolveItem(child.sound) : nullptr;
    if (played) {
      // Only the address is kept; the clip itself is not loaded here.
      button->sound = played->url();
    } else {
      LogMissing(item, child, child.sound);
    }
  }
  DescribeWidget(object, item, child);
}

}  // namespace

void ObjectFactory::SetPackageItemExtension(const std::string& url, Creator creator) {
  if (creator) {
    Extensions()[url] = std::move(creator);
  } else {
    Extensions().erase(url);
  }
}

void ObjectFactory::RemoveAllExtensions() { Extensions().clear(); }

std::shared_ptr<UIObject> ObjectFactory::NewObject(std::string_view kind) {
  if (kind == "component") return std::make_shared<UIComponent>();
  if (kind == "button") return std::make_shared<UIButton>();
  if (kind == "text") return std::make_shared<UITextField>();
  if (kind == "richtext") return std::make_shared<UIRichText>();
  if (kind == "image") return std::make_shared<UIImage>();
  if (kind == "input") return std::make_shared<UITextInput>();
  if (kind == "list") return std::make_shared<UIList>();
  if (kind == "progress") return std::make_shared<UIProgressBar>();
  if (kind == "slider") return std::make_shared<UISlider>();
  if (kind == "loader") return std::make_shared<UILoader>();
  if (kind == "combo") return std::make_shared<UIComboBox>();
  return nullptr;
}

// Images return before the nesting check, so they are still built at the deepest level. Kinds
// other than image, component and button, such as sounds, give null.
std::shared_ptr<UIObject> ObjectFactory::NewObject(const std::shared_ptr<PackageItem>& item) {
  if (!item) return nullptr;
  const auto& described = item->description();
  if (item->kind() == "image") {
    auto image = std::make_shared<UIImage>();
    image->name = item->name();
    image->SetPackageItem(item);
    image->texture = item->texture();
    if (described.width > 0 || described.height > 0) {
      image->SetSize(described.width, described.height);
    } else if (image->texture) {
      image->SetSize(static_cast<float>(image->texture->width), static_cast<float>(image->texture->height));
    }
    return image;
  }
  if (item->kind() != "component" && item->kind() != "button") return nullptr;
  // The outermost build arrives with a count of 0, so level 32 arrives with 31 and is built, and
  // level 33 arrives with 32 and gives null. The guard is made only after this check, so a refused
  // level is never counted.
  if (nesting >= ObjectFactory::kDeepestNesting) {
    LoadErrors::Log("UIPackage: the item {0} nests itself", item->name());
    return nullptr;
  }
  NestingGuard guard;
  auto component = NewComponent(*item);
  component->name = item->name();
  component->SetPackageItem(item);
  // Name, item and size are set before the two calls below, so both can read them from the
  // component.
  component->SetSize(described.width, described.height);
  PrepareComponent(*component, described);
  component->ConstructFromResource();
  return component;
}

void BuildChildren(UIComponent& component, PackageItem& item) {
  // Keeps pointers into the item's description, which must stay unchanged until the second loop
  // ends. Children that could not be made are left out, so later ones move up and an index here
  // need not match the description's.
  std::vector<std::pair<std::shared_ptr<UIObject>, const scenix::UIPackageDescription::Child*>> built;
  for (const auto& child : item.description().children) {
    auto object = NewChild(item, child);
    if (!object) continue;
    Describe(*object, item, child);
    component.AddChild(object);
    BindToController(component, object, item, child);
    built.emplace_back(object, &child);
  }
  // Siblings are named once they are all there.
  for (const auto& [object, child] : built) TieRelations(component, object, item, *child);
}

}  // namespace paneui
