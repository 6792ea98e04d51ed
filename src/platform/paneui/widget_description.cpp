/*
 * Applies parsed package data to live UI objects. A component gets its controllers first, because
 * BindToController later looks them up on the parent by name; TieRelations looks up siblings the
 * same way, so a sibling not yet added counts as missing. A step, binding or relation that cannot
 * be resolved is logged through LoadErrors and dropped on its own, and the rest of the description
 * still applies. The small name tables at the top turn description text into enum values.
 */
#include "paneui/widget_description.h"

#include <algorithm>

#include "paneui/button.h"
#include "paneui/controller.h"
#include "paneui/list.h"
#include "paneui/load_errors.h"
#include "paneui/package.h"
#include "paneui/progress.h"
#include "paneui/relations.h"
#include "paneui/text_input.h"
#include "paneui/transition.h"

namespace paneui {
namespace {

// An empty or unknown name gives nullopt, which the callers take as "leave scrolling alone",
// without a log line.
std::optional<ScrollDirection> DirectionNamed(const std::string& name) {
  if (name == "vertical") return ScrollDirection::Vertical;
  if (name == "horizontal") return ScrollDirection::Horizontal;
  if (name == "both") return ScrollDirection::Both;
  return std::nullopt;
}

// Falls back to Column for an empty or unlisted name, so unlike its neighbours it cannot tell the
// caller about a misspelling.
UIList::Layout LayoutNamed(const std::string& name) {
  if (name == "row") return UIList::Layout::Row;
  if (name == "grid") return UIList::Layout::Grid;
  return UIList::Layout::Column;
}

// Label for error lines, such as "Main/Panel"; an item whose package is gone reads "?/Panel".
std::string OwnerName(const PackageItem& owner) {
  auto package = owner.owner();
  return (package ? package->name() : std::string("?")) + "/" + owner.name();
}

std::optional<TransitionStep::Property> PropertyNamed(const std::string& name) {
  if (name == "move") return TransitionStep::Property::Move;
  if (name == "scale") return TransitionStep::Property::Scale;
  if (name == "alpha") return TransitionStep::Property::Alpha;
  if (name == "color") return TransitionStep::Property::Color;
  if (name == "visible") return TransitionStep::Property::Visible;
  return std::nullopt;
}

// An empty name is valid and means OutQuad, so a step may omit its ease; nullopt is left for names
// not in the table.
std::optional<tween::Ease> EaseNamed(const std::string& name) {
  static const std::pair<const char*, tween::Ease> kEases[] = {
      {"", tween::Ease::OutQuad},          {"linear", tween::Ease::Linear},         {"inQuad", tween::Ease::InQuad},
      {"outQuad", tween::Ease::OutQuad},   {"inOutQuad", tween::Ease::InOutQuad},   {"inCubic", tween::Ease::InCubic},
      {"outCubic", tween::Ease::OutCubic}, {"inOutCubic", tween::Ease::InOutCubic}, {"inSine", tween::Ease::InSine},
      {"outSine", tween::Ease::OutSine},   {"inOutSine", tween::Ease::InOutSine}};
  for (const auto& [known, ease] : kEases) {
    if (name == known) return ease;
  }
  return std::nullopt;
}

// Steps keep their described order. One with an unknown property or ease is left out, and the
// transition is still returned, possibly with no steps.
std::shared_ptr<Transition> MakeTransition(const scenix::UIPackageDescription::Transition& described,
                                           const std::string& itemName) {
  auto transition = std::make_shared<Transition>();
  transition->name = described.name;
  for (const auto& step : described.steps) {
    auto property = PropertyNamed(step.property);
    auto ease = EaseNamed(step.ease);
    if (!property || !ease) {
      LoadErrors::Log("UIPackage: the transition {0} of {1} has a step of property \"{2}\", ease \"{3}\"",
                      described.name, itemName, step.property, step.ease);
      continue;
    }
    // Negative times become 0, so a step cannot start before its transition or run backwards.
    TransitionStep made{step.target, *property, std::max(0.0f, step.time), std::max(0.0f, step.duration)};
    made.ease = *ease;
    // Both ends hold four numbers. A shorter list keeps the step's defaults for the rest, and
    // numbers past the fourth are ignored: {1, 2} sets only indices 0 and 1.
    for (std::size_t i = 0; i < 4; ++i) {
      if (i < step.from.size()) made.from[i] = step.from[i];
      if (i < step.to.size()) made.to[i] = step.to[i];
    }
    transition->steps.push_back(made);
  }
  return transition;
}

}  // namespace

void PrepareComponent(UIComponent& component, const scenix::UIPackageDescription::Item& item) {
  for (const auto& described : item.controllers) {
    auto controller = component.AddController(described.name);
    for (const auto& page : described.pages) controller->AddPage(page);
  }
  for (const auto& described : item.transitions) component.AddTransition(MakeTransition(described, item.name));
  if (auto direction = DirectionNamed(item.scroll)) component.EnableScrolling(*direction);
}

// The type checks are independent rather than a chain, so an object gets the settings of each type
// it matches.
void DescribeWidget(UIObject& object, const PackageItem& owner, const scenix::UIPackageDescription::Child& child) {
  if (auto* input = dynamic_cast<UITextInput*>(&object)) {
    input->placeholder = child.placeholder;
    input->maxLength = std::max(0, child.maxLength);
    input->password = child.password;
    input->multiline = child.multiline;
  }
  if (auto* bar = dynamic_cast<UIProgressBar*>(&object)) {
    // Equal bounds are accepted. With max below min the bar keeps the range it had, and the value
    // is set either way, after the range.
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
      // The list stores the resolved item's url, not the text of the description. A vanished
      // package counts as an unresolved item, and defaultItem then stays as it was.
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
  // A list is a component too and is excluded here, so the child's scroll text has no effect on
  // it.
  if (auto* component = object.AsComponent(); component && !dynamic_cast<UIList*>(&object)) {
    if (auto direction = DirectionNamed(child.scroll)) component->EnableScrolling(*direction);
  }
  DescribePickerWidget(object, owner, child);
}

// Two separate bindings are possible: `page` makes a button the radio button of one page, `pages`
// lists where the object is shown. Either may be empty.
void BindToController(UIComponent& parent, const std::shared_ptr<UIObject>& object, const PackageItem& owner,
                      const scenix::UIPackageDescription::Child& child) {
  if (child.controller.empty()) return;
  auto controller = parent.GetController(child.controller);
  if (!controller) {
    LoadErrors::Log("UIPackage {0}: the child {1} names the controller {2}, which {0} does not have", OwnerName(owner),
                    child.name, child.controller);
    return;
  }
  // Returns the index, negative when the page is missing, and logs that case.
  const auto pageIndex = [&](const std::string& page) {
    const int index = controller->PageIndex(page);
    if (index < 0) {
      LoadErrors::Log("UIPackage {0}: the child {1} names the page {2}, which the controller {3} does not have",
                      OwnerName(owner), child.name, page, child.controller);
    }
    return index;
  };
  // The page name is checked even when the object is not a button, but only a button uses the
  // index.
  if (!child.page.empty()) {
    auto* button = dynamic_cast<UIButton*>(object.get());
    const int index = pageIndex(child.page);
    if (button && index >= 0) button->SetRadio(controller, index);
  }
  if (child.pages.empty()) return;
  // Each page of the controller gets a look, including those where the object is hidden. With
  // pages a, b, c and a child listing b, the looks are false, true, false.
  for (int page = 0; page < controller->pageCount(); ++page) {
    const bool shown =
        std::find(child.pages.begin(), child.pages.end(), controller->pages()[page]) != child.pages.end();
    controller->SetLook(object, page, {.visible = shown});
  }
  // Called only for its log line: the loop above goes through the controller's own pages and would
  // pass over a listed name that matches none.
  for (const auto& page : child.pages) pageIndex(page);
}

void TieRelations(UIComponent& parent, const std::shared_ptr<UIObject>& object, const PackageItem& owner,
                  const scenix::UIPackageDescription::Child& child) {
  for (const auto& relation : child.relations) {
    // An empty target means the parent, which must already be owned by a shared_ptr for
    // shared_from_this to work.
    std::shared_ptr<UIObject> target =
        relation.target.empty() ? parent.shared_from_this() : parent.GetChild(relation.target);
    if (!target || target == object) {
      LoadErrors::Log("UIPackage {0}: the child {1} relates to \"{2}\", which is neither the parent nor a sibling",
                      OwnerName(owner), child.name, relation.target);
      continue;
    }
    // Parsed here only as a check, so that a bad type is reported with the child's name;
    // AddRelation gets the text itself.
    if (!ParseRelationTypes(relation.type)) {
      LoadErrors::Log("UIPackage {0}: the child {1} has the unknown relation type \"{2}\"", OwnerName(owner),
                      child.name, relation.type);
      continue;
    }
    object->AddRelation(target, relation.type);
  }
}

}  // namespace paneui
