/*
 * Reads and writes a combat text through whichever of two text components textType selects. Both
 * directions make the same choice, and a selected component that is gone is not replaced by the
 * other.
 */
#include "battlefield/hud_combat_text.h"

#include "scenix/text_mesh.h"

namespace GF {
namespace {

// A template, because the two text components are used only through text() and set_text().
template <class T>
void SetIfChanged(const std::shared_ptr<T>& target, const std::string& value) {
  // The liveness check must come first, since the comparison already calls into the target.
  if (scenix::IsAlive(target) && target->text() != value) target->set_text(value);
}

}  // namespace

// With Text3D selected and no live text mesh the result is none, even when a rich label exists.
std::optional<std::string> HUDCombatText::text() const {
  if (textType == static_cast<int>(TextMeshType::Text3D)) {
    if (scenix::IsAlive(textMesh)) return textMesh->text();
  } else if (scenix::IsAlive(richLabel)) {
    return richLabel->text();
  }
  return std::nullopt;
}

// Writing is silently dropped when the selected component is missing, the same case in which
// text() answers none.
void HUDCombatText::set_text(const std::string& value) {
  if (textType == static_cast<int>(TextMeshType::Text3D)) {
    SetIfChanged(textMesh, value);
  } else {
    SetIfChanged(richLabel, value);
  }
}

}  // namespace GF
