/*
 * Checks the widget settings of one package item and collects every mismatch as a line of text.
 * CheckItemWidgets is the way in: it looks at the item's own scrolling and controllers, then its
 * transitions, then each child with its relations. Children, transition steps and relations refer
 * to other parts by name, so these checks look the names up in the same item. Nothing is changed
 * or thrown here on bad settings; the caller judges by the reasons added.
 */
#include "app/pack_ui_widget_checks.h"

#include "app/pack_ui_picker_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "paneui/relations.h"

namespace gfapp::pack {
namespace {

using Package = scenix::UIPackageDescription;

bool KnownScroll(const std::string& scroll) {
  return scroll.empty() || scroll == "vertical" || scroll == "horizontal" || scroll == "both";
}

// Returns the first controller of that name, or null. The pointer leads into the item's own
// vector, so it holds only while that vector is left unchanged.
const Package::Controller* ControllerNamed(const Package::Item& item, const std::string& name) {
  auto it = std::find_if(item.controllers.begin(), item.controllers.end(),
                         [&](const Package::Controller& c) { return c.name == name; });
  return it == item.controllers.end() ? nullptr : &*it;
}

void CheckChildWidget(const Package::Item& item, const Package::Child& child, const std::string& at,
                      std::vector<std::string>& reasons) {
  if (!KnownScroll(child.scroll))
    reasons.push_back(
        fmt::format("{0}: \"scroll\" must be vertical, horizontal or both, not \"{1}\"", at, child.scroll));
  if (!child.layout.empty() && child.layout != "column" && child.layout != "row" && child.layout != "grid")
    reasons.push_back(fmt::format("{0}: \"layout\" must be column, row or grid, not \"{1}\"", at, child.layout));
  // An empty pivot means none was given; otherwise both coordinates are required.
  if (!child.pivot.empty() && child.pivot.size() != 2)
    reasons.push_back(fmt::format("{0}: \"pivot\" must be two numbers, x and y", at));
  if (child.columns < 1) reasons.push_back(fmt::format("{0}: \"columns\" must be 1 or more", at));
  // Equal bounds pass, so a range of a single value is allowed.
  if (child.max < child.min) reasons.push_back(fmt::format("{0}: \"max\" must not be below \"min\"", at));
  if (child.maxLength < 0) reasons.push_back(fmt::format("{0}: \"maxLength\" must be 0 (no limit) or more", at));
  CheckPickerWidget(child, at, reasons);
  // Pages mean something only through a controller, so without one they are reported, and there is
  // nothing further to look up.
  if (child.controller.empty()) {
    if (!child.pages.empty() || !child.page.empty())
      reasons.push_back(fmt::format("{0}: \"pages\" and \"page\" need a \"controller\"", at));
    return;
  }
  const Package::Controller* controller = ControllerNamed(item, child.controller);
  if (controller == nullptr) {
    reasons.push_back(fmt::format("{0}: \"controller\" names \"{1}\", which \"controllers\" of the item does not list",
                                  at, child.controller));
    return;
  }
  // Joins the page list and the single page so that one loop checks both. With "pages" a and b,
  // "page" c and a controller that has a and c, only b is reported.
  std::vector<std::string> named = child.pages;
  if (!child.page.empty()) named.push_back(child.page);
  for (const auto& page : named) {
    if (std::find(controller->pages.begin(), controller->pages.end(), page) == controller->pages.end())
      reasons.push_back(fmt::format("{0}: the controller \"{1}\" has no page \"{2}\"", at, child.controller, page));
  }
}

void CheckTransitions(const Package::Item& item, const std::string& where, std::vector<std::string>& reasons) {
  // The empty string is in the set, so a step may leave its ease out.
  static const std::set<std::string> kEases = {"",         "linear",     "inQuad", "outQuad", "inOutQuad", "inCubic",
                                               "outCubic", "inOutCubic", "inSine", "outSine", "inOutSine"};
  // How many numbers each property takes. A property added here also has to be added to the
  // message below, which spells the names out.
  static const std::map<std::string, std::size_t> kValues = {{"move", 2}, {"scale", 2}, {"alpha", 1}, {"color", 4}, {"visible", 1}};
  for (const auto& transition : item.transitions) {
    const std::string at = fmt::format("{0}, transition \"{1}\"", where, transition.name);
    if (transition.name.empty()) reasons.push_back(where + ": every transition needs a \"name\"");
    for (const auto& step : transition.steps) {
      auto values = kValues.find(step.property);
      if (values == kValues.end()) {
        reasons.push_back(
            fmt::format("{0}: \"property\" must be move, scale, alpha, color or visible, not \"{1}\"", at, step.property));
        // Without a known property there is no count to compare with, so the rest of this step is
        // skipped.
        continue;
      }
      // Visibility is switched, not blended, so it needs only the "to" value. A move step with
      // "from" 0, 0 and "to" 100 is refused, as "to" holds one number where two are needed. The
      // odd quotes in the message argument close and reopen those in the format string.
      const bool fromNeeded = step.property != "visible";
      if (step.to.size() != values->second || (fromNeeded && step.from.size() != values->second))
        reasons.push_back(fmt::format("{0}: a {1} step needs {2} numbers in \"{3}\"", at, step.property, values->second,
                                      fromNeeded ? "from\" and \"to" : "to"));
      if (!kEases.count(step.ease)) reasons.push_back(fmt::format("{0}: unknown \"ease\" \"{1}\"", at, step.ease));
      if (step.time < 0 || step.duration < 0)
        reasons.push_back(fmt::format("{0}: \"time\" and \"duration\" must not be negative", at));
      // An empty target is accepted without a lookup; any other must be the name of a child of
      // this item.
      const bool named = step.target.empty() || std::any_of(item.children.begin(), item.children.end(),
                                                            [&](const auto& c) { return c.name == step.target; });
      if (!named) reasons.push_back(fmt::format("{0}: \"target\" names no child, \"{1}\"", at, step.target));
    }
  }
}

void CheckRelations(const Package::Item& item, const Package::Child& child, const std::string& at,
                    std::vector<std::string>& reasons) {
  for (const auto& relation : child.relations) {
    if (!paneui::ParseRelationTypes(relation.type))
      reasons.push_back(fmt::format("{0}: unknown relation \"type\" \"{1}\" (left-right, center-center, width, "
                                    "size, ... separated by commas)",
                                    at, relation.type));
    // The empty target stands for the parent, which needs no lookup.
    if (relation.target.empty()) continue;
    // Compared by name, so a child cannot relate to itself, nor to another child that shares its
    // name.
    const bool sibling = relation.target != child.name &&
                         std::any_of(item.children.begin(), item.children.end(),
                                     [&](const auto& c) { return c.name == relation.target; });
    if (!sibling)
      reasons.push_back(fmt::format("{0}: relation \"target\" names no sibling, \"{1}\" (\"\" is the parent)", at,
                                    relation.target));
  }
}

}  // namespace

void CheckItemWidgets(const Package::Item& item, const std::string& where, std::vector<std::string>& reasons) {
  if (!KnownScroll(item.scroll))
    reasons.push_back(
        fmt::format("{0}: \"scroll\" must be vertical, horizontal or both, not \"{1}\"", where, item.scroll));
  std::set<std::string> names;
  for (const auto& controller : item.controllers) {
    // An empty name is caught before the insert. Of two controllers with the same name, the second
    // is reported, since lookups by name would reach only the first.
    if (controller.name.empty() || !names.insert(controller.name).second)
      reasons.push_back(fmt::format("{0}: every controller needs a unique \"name\"", where));
    if (controller.pages.empty())
      reasons.push_back(fmt::format("{0}: the controller \"{1}\" needs \"pages\"", where, controller.name));
  }
  CheckTransitions(item, where, reasons);
  for (const auto& child : item.children) {
    const std::string at = fmt::format("{0}, child \"{1}\"", where, child.name);
    CheckChildWidget(item, child, at, reasons);
    CheckRelations(item, child, at, reasons);
  }
}

}  // namespace gfapp::pack
