#include "paneui/widget_description.h"

#include <algorithm>

#include "paneui/button.h"
#include "paneui/controller.h"
#include "paneui/list.h"
#include "paneui/load_errors.h"
#include "paneui/package.h"
#include "paneui/progress.h"
#include "paneui/text_input.h"

namespace paneui {
namespace {

std::optional<ScrollDirection> DirectionNamed(const std::string& name) {
  if (name == "vertical") return ScrollDirection::Vertical;
  if (name == "horizontal") return ScrollDirection::Horizontal;
  if (name == "both") return ScrollDirection::Both;
  return std::nullopt;
}

UIList::Layout LayoutNamed(const std::string& name) {
  if (name == "row") return UIList::Layout::Row;
  if (name == "grid") return UIList::Layout::Grid;
  return UIList::Layout::Column;
}

std::string OwnerName(const PackageItem& owner) {
  auto package = owner.owner();
  return (package ? package->name() : std::string("?")) + "/" + owner.name();
}

}  // namespace

void PrepareComponent(UIComponent& component, const scenix::UIPackageDescription::Item& item) {
  for (const auto& described : item.controllers) {
    auto controller = component.AddController(described.name);
    for (const auto& page : described.pages) controller->AddPage(page);
  }
  if (auto direction = DirectionNamed(item.scroll)) component.EnableScrolling(*direction);
}

void DescribeWidget(UIObject& object, const PackageItem& owner, const scenix::UIPackageDescription::Child& child) {
  if (auto* input = dynamic_cast<UITextInput*>(&object)) {
    input->placeholder = child.placeholder;
    input->maxLength = std::max(0, child.maxLength);
    input->password = child.password;
    input->multiline = child.multiline;
  }
  if (auto* bar = dynamic_cast<UIProgressBar*>(&object)) {
    if (child.max >= child.min) {
      bar->SetRange(child.min, child.max);
    } else {
      LoadErrors::Log("UIPackage {0}: the child {1} has max {2} below min {3}", OwnerName(owner), child.name, child.max,
                      child.min);
    }
    bar->SetValue(child.value);
  }
  if (auto* list = dynamic_cast<UIList*>(&object)) {
    if (!child.defaultItem.empty()) {
      auto package = owner.owner();
      auto item = package ? package->ResolveItem(child.defaultItem) : nullptr;
      if (item) {
        list->defaultItem = item->url();
      } else {
        LoadErrors::Log("UIPackage {0}: the list {1} names the item {2}, which no added package has", OwnerName(owner),
                        child.name, child.defaultItem);
      }
    }
    list->lineGap = child.lineGap;
    list->SetLayout(LayoutNamed(child.layout), child.columns);
    if (child.isVirtual) list->SetVirtual();
  }
  if (auto* component = object.AsComponent(); component && !dynamic_cast<UIList*>(&object)) {
    if (auto direction = DirectionNamed(child.scroll)) component->EnableScrolling(*direction);
  }
}

void BindToController(UIComponent& parent, const std::shared_ptr<UIObject>& object, const PackageItem& owner,
                      const scenix::UIPackageDescription::Child& child) {
  if (child.controller.empty()) return;
  auto controller = parent.GetController(child.controller);
  if (!controller) {
    LoadErrors::Log("UIPackage {0}: the child {1} names the controller {2}, which {0} does not have", OwnerName(owner),
                    child.name, child.controller);
    return;
  }
  const auto pageIndex = [&](const std::string& page) {
    const int index = controller->PageIndex(page);
    if (index < 0) {
      LoadErrors::Log("UIPackage {0}: the child {1} names the page {2}, which the controller {3} does not have",
                      OwnerName(owner), child.name, page, child.controller);
    }
    return index;
  };
  if (!child.page.empty()) {
    auto* button = dynamic_cast<UIButton*>(object.get());
    const int index = pageIndex(child.page);
    if (button && index >= 0) button->SetRadio(controller, index);
  }
  if (child.pages.empty()) return;
  for (int page = 0; page < controller->pageCount(); ++page) {
    const bool shown =
        std::find(child.pages.begin(), child.pages.end(), controller->pages()[page]) != child.pages.end();
    controller->SetLook(object, page, {.visible = shown});
  }
  for (const auto& page : child.pages) pageIndex(page);
}

}  // namespace paneui
