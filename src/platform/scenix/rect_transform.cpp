#include "scenix/rect_transform.h"

#include "scenix/component_registry.h"
#include "scenix/engine_components.h"

namespace scenix::detail {

void RegisterLayoutComponents() {
  ComponentRegistry::Register<RectTransform, Component>("RectTransform")
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace scenix::detail
