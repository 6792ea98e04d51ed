#pragma once
// The UI root: the component every shown UI hangs from. It measures in root units: the design
// resolution (1136 x 640 unless the game sets another), mapped onto the screen by the scale mode:
//   Stretch    the root is the design size, stretched to the screen on each axis (the default);
//   FitWidth   one scale, screen width / design width; the root's height follows the screen's shape;
//   FitHeight  one scale, screen height / design height; the root's width follows the screen's shape;
//   FitInside  one scale that fits the whole design size; the root is the design size, centred, with
//              bars on the sides that are left over.
// Its children are drawn in the order they were added (adding one again brings it to the top), within
// each sorting order.

#include <memory>

#include "paneui/component.h"
#include "scenix/vector.h"

namespace paneui {

enum class ScaleMode { Stretch, FitWidth, FitHeight, FitInside };

// Root units to screen pixels (top-left origin): screen = offset + root * scale.
struct ScreenMapping {
  float scaleX = 1, scaleY = 1;
  float offsetX = 0, offsetY = 0;
  scenix::Vector2 ToScreen(scenix::Vector2 root) const {
    return {offsetX + root.x * scaleX, offsetY + root.y * scaleY};
  }
  scenix::Vector2 ToRoot(scenix::Vector2 screen) const {
    return {(screen.x - offsetX) / scaleX, (screen.y - offsetY) / scaleY};
  }
};

class UIRoot final : public UIComponent {
 public:
  static constexpr float kDefaultWidth = 1136;
  static constexpr float kDefaultHeight = 640;

  static const std::shared_ptr<UIRoot>& inst();
  // A fresh, empty root of the default size (between tests, and when a run starts over).
  static void Reset();

  // The design size and scale mode; sizes that are not positive raise paneui::Error.
  void SetDesignResolution(float width, float height, ScaleMode mode);
  float designWidth() const { return designWidth_; }
  float designHeight() const { return designHeight_; }
  ScaleMode scaleMode() const { return scaleMode_; }
  // Sizes the root for a screen of that many pixels and answers the mapping onto it.
  ScreenMapping FitTo(float screenWidth, float screenHeight);
  // The mapping for a screen of that size, without changing the root.
  ScreenMapping MappingFor(float screenWidth, float screenHeight) const;
  // An engine screen position (pixels from the bottom-left corner of scenix::Screen) in root units.
  scenix::Vector2 ScreenToRoot(scenix::Vector2 screenBottomLeft) const;

  // The touch target: the topmost object under a point of the root, searching children before their
  // parents and later-drawn siblings first; null over empty screen. Hidden and disabled objects are
  // skipped with everything inside them, untouchable ones themselves, and so is whatever lies outside
  // a clipping parent's rectangle. Every question "is this on the UI" asks this.
  std::shared_ptr<UIObject> HitTest(scenix::Vector2 rootPoint) const;

 private:
  struct LastHit {
    scenix::Vector2 point;
    std::uint64_t generation = ~std::uint64_t{0};
    std::weak_ptr<UIObject> object;
  };
  mutable LastHit lastHit_;
  float designWidth_ = kDefaultWidth;
  float designHeight_ = kDefaultHeight;
  ScaleMode scaleMode_ = ScaleMode::Stretch;
};

// The same walk below any component, with `point` in that component's own coordinates.
std::shared_ptr<UIObject> TopmostAt(const UIComponent& component, scenix::Vector2 point);

}  // namespace paneui
