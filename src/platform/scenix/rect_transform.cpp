/*
 * Registers the layout component under the name "RectTransform", with Component as its base, and
 * ties each of its five data members to a field name and a short description.
 */
#include "scenix/rect_transform.h"

#include "scenix/component_registry.h"
#include "scenix/engine_components.h"

namespace scenix::detail {

void RegisterLayoutComponents() {
  ComponentRegistry::Register<RectTransform, Component>("RectTransform")
      .Field("anchoredPosition", &RectTransform::anchoredPosition, "the position relative to the anchors")
      .Field("anchorMin", &RectTransform::anchorMin, "the lower-left anchor")
      .Field("anchorMax", &RectTransform::anchorMax, "the upper-right anchor")
      .Field("pivot", &RectTransform::pivot, "the pivot")
      .Field("sizeDelta", &RectTransform::sizeDelta, "the size relative to the anchors");
}

}  // namespace scenix::detail
