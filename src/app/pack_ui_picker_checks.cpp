/*
 * Checks the choice and alignment settings of one child and appends a readable reason for each
 * setting that does not fit. CheckPickerWidget looks at the fields whatever kind of widget the
 * child is, and one failed check does not stop the next.
 */
#include "app/pack_ui_picker_checks.h"

#include <fmt/format.h>

#include <set>

namespace gfapp::pack {
namespace {

// An empty value means the setting was left out and passes. The match is case-sensitive, and the
// text in "listed" must be kept in step with the set by hand.
void CheckNamed(const std::string& value, const char* field, const std::set<std::string, std::less<>>& known,
                const char* listed, const std::string& at, std::vector<std::string>& reasons) {
  if (!value.empty() && !known.count(value))
    reasons.push_back(fmt::format("{0}: \"{1}\" must be {2}, not \"{3}\"", at, field, listed, value));
}

}  // namespace

void CheckPickerWidget(const scenix::UIPackageDescription::Child& child, const std::string& at,
                       std::vector<std::string>& reasons) {
  CheckNamed(child.fill, "fill", {"none", "fit", "fill", "stretch", "fitWidth", "fitHeight"},
             "none, fit, fill, stretch, fitWidth or fitHeight", at, reasons);
  CheckNamed(child.align, "align", {"left", "center", "right"}, "left, center or right", at, reasons);
  CheckNamed(child.verticalAlign, "verticalAlign", {"top", "middle", "bottom"}, "top, middle or bottom", at, reasons);
  if (!child.values.empty() && child.values.size() != child.items.size())
    reasons.push_back(fmt::format("{0}: \"values\" must have one value for each of the {1} \"items\"", at,
                                  child.items.size()));
  const auto choices = static_cast<int>(child.items.size());
  // Index 0 passes even without items, so a child with no choices is accepted. With 3 items 0 to 2
  // pass and 3 is refused; with none, 1 is refused.
  if (child.selectedIndex < 0 || (child.selectedIndex > 0 && child.selectedIndex >= choices))
    reasons.push_back(fmt::format("{0}: \"selectedIndex\" {1} is not one of the {2} \"items\"", at,
                                  child.selectedIndex, choices));
  if (child.visibleItemCount < 0)
    reasons.push_back(fmt::format("{0}: \"visibleItemCount\" must be 0 (the default) or more", at));
}

}  // namespace gfapp::pack
