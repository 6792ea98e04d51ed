/*
 * Enters the login and analytics components under the exact strings of their class names, each
 * with MonoBehaviour as its second type.
 */
#include "services/services_components.h"

#include "scenix/component_registry.h"
#include "services/face_book_controller.h"
#include "services/thinking_analyics_init.h"

namespace GF {

void RegisterServicesComponents() {
  using scenix::ComponentRegistry;
  ComponentRegistry::Register<FaceBookController, scenix::MonoBehaviour>("FaceBookController");
  ComponentRegistry::Register<ThinkingAnalyicsInit, scenix::MonoBehaviour>("ThinkingAnalyicsInit");
}

}  // namespace GF
