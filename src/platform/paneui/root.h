#pragma once
// The UI root: the component every shown UI hangs from, sized to the screen. Its children are drawn
// in the order they were added (adding one again brings it to the top), within each sorting order.

#include <memory>

#include "paneui/component.h"
#include "scenix/vector.h"

namespace paneui {

class UIRoot final : public UIComponent {
 public:
  static constexpr float kDefaultWidth = 1136;
  static constexpr float kDefaultHeight = 640;

  static const std::shared_ptr<UIRoot>& inst();
  // A fresh, empty root of the default size (between tests, and when a run starts over).
  static void Reset();

  // The touch target: the topmost visible object under a point of the screen (root coordinates),
  // searching children before their parents and later-drawn siblings first; null over empty screen.
  // Hidden objects and everything inside them are skipped, as are disposed ones.
  std::shared_ptr<UIObject> HitTest(scenix::Vector2 screenPoint) const;
};

// The same walk below any component, with `point` in that component's own coordinates.
std::shared_ptr<UIObject> TopmostAt(const UIComponent& component, scenix::Vector2 point);

}  // namespace paneui
