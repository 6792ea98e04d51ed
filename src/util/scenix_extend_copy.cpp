// SafeCopyComponent through the component field registry: the fields a type lists once are the ones
// templates set and scripts read, so they are the ones a copy carries.

#include <array>
#include <string_view>

#include "files/errors.h"
#include "util/scenix_extend.h"
#include "util/scenix_utils.h"

namespace {

// Properties the copy leaves alone: the object's own name and two physics values the engine derives.
constexpr std::array<std::string_view, 3> kSkipped = {"name", "density", "usedByComposite"};

bool Skipped(const std::string& field) {
  for (std::string_view name : kSkipped) {
    if (field == name) return true;
  }
  return false;
}

}  // namespace

std::shared_ptr<scenix::Component> ScenixExtend::SafeCopyComponent(scenix::GameObject& target,
                                                                   const scenix::GameObject& source,
                                                                   const std::string& typeName) {
  const scenix::ComponentType* asked = GF::Utils::ScenixUtils::FindType(typeName, "ScenixExtend.SafeCopyComponent");
  if (!asked) throw GF::ArgumentError("SafeCopyComponent: no component type \"" + typeName + "\"");
  auto original = GF::Utils::ScenixUtils::FirstOf(source, *asked);
  if (!original) throw GF::ArgumentError("SafeCopyComponent: " + source.name() + " has no " + typeName);
  // The concrete type of the source's component decides what is copied.
  const scenix::ComponentType* concrete = scenix::ComponentRegistry::Find(*original);
  if (!concrete) concrete = asked;
  auto copy = GF::Utils::ScenixUtils::TryAddComponent(target, concrete->name);
  if (!copy) throw GF::ArgumentError("SafeCopyComponent: cannot add " + concrete->name + " to " + target.name());
  for (const scenix::FieldInfo* field : concrete->AllFields()) {
    if (!field->keptFromTemplates && !Skipped(field->name)) field->set(*copy, field->get(*original));
  }
  return copy;
}
