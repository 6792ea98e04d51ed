#pragma once
// HUDCombatText: floating combat text on one of two text components, chosen by textType. Writing the
// same text again leaves the mesh alone.

#include <memory>
#include <optional>
#include <string>

#include "scenix/component.h"

namespace scenix {
class RichLabel;
class TextMesh;
}  // namespace scenix

namespace GF {

enum class TextMeshType { RichLabel = 0, Text3D = 1 };

class HUDCombatText final : public scenix::MonoBehaviour {
 public:
  int textType = static_cast<int>(TextMeshType::RichLabel);  // a TextMeshType
  std::shared_ptr<scenix::TextMesh> textMesh;
  std::shared_ptr<scenix::RichLabel> richLabel;
  float fontSize = 1;  // held for the scripts

  // None when the selected component is missing.
  std::optional<std::string> text() const;
  void set_text(const std::string& value);
};

}  // namespace GF
