/*
 * Keeps the one root of the process and converts between screen pixels and root units. MappingFor
 * works out scale and offset without touching the root, FitTo also sizes the root, and
 * ScreenToRoot applies the mapping to engine positions. Hit tests remember their last answer until
 * the point or the hit generation changes.
 */
#include "paneui/root.h"

#include <algorithm>

#include "paneui/error.h"
#include "paneui/stage.h"
#include "scenix/screen.h"

namespace paneui {
namespace {

std::shared_ptr<UIRoot> NewRoot() {
  auto root = std::make_shared<UIRoot>();
  root->name = "UIRoot";
  root->SetSize(UIRoot::kDefaultWidth, UIRoot::kDefaultHeight);
  return root;
}

std::shared_ptr<UIRoot>& Slot() {
  static std::shared_ptr<UIRoot> root = NewRoot();
  return root;
}

}  // namespace

const std::shared_ptr<UIRoot>& UIRoot::inst() { return Slot(); }

void UIRoot::Reset() {
  // Replaced before the stage is reset, so inst() already answers the new root while that runs.
  Slot() = NewRoot();
  Stage::Reset();
}

void UIRoot::SetDesignResolution(float width, float height, ScaleMode mode) {
  // Written as a negation so that NaN is refused too; it throws before any member changes.
  if (!(width > 0 && height > 0)) throw Error("UIRoot: the design resolution must be positive");
  designWidth_ = width;
  designHeight_ = height;
  scaleMode_ = mode;
  FitTo(static_cast<float>(scenix::Screen::width()), static_cast<float>(scenix::Screen::height()));
}

ScreenMapping UIRoot::MappingFor(float screenWidth, float screenHeight) const {
  ScreenMapping m;
  // The untouched mapping has scale 1, so ToRoot never divides by a zero scale from an empty
  // screen.
  if (screenWidth <= 0 || screenHeight <= 0) return m;
  // Stretch and FitInside show the root as it is sized (the design size once fitted); the fitting modes
  // scale the design size.
  const bool asSized = scaleMode_ == ScaleMode::Stretch || scaleMode_ == ScaleMode::FitInside;
  const float across = screenWidth / (asSized && width() > 0 ? width() : designWidth_);
  const float down = screenHeight / (asSized && height() > 0 ? height() : designHeight_);
  switch (scaleMode_) {
    case ScaleMode::Stretch:
      m.scaleX = across;
      m.scaleY = down;
      break;
    case ScaleMode::FitWidth:
      m.scaleX = m.scaleY = across;
      break;
    case ScaleMode::FitHeight:
      m.scaleX = m.scaleY = down;
      break;
    // A 1136 x 640 root on a 1920 x 1080 screen gets min(1.690, 1.6875): it covers 1917 x 1080
    // pixels, with offsetX 1.5 and offsetY 0.
    case ScaleMode::FitInside:
      m.scaleX = m.scaleY = std::min(across, down);
      m.offsetX = (screenWidth - width() * m.scaleX) / 2;
      m.offsetY = (screenHeight - height() * m.scaleY) / 2;
      break;
  }
  return m;
}

ScreenMapping UIRoot::FitTo(float screenWidth, float screenHeight) {
  const ScreenMapping m = MappingFor(screenWidth, screenHeight);
  if (screenWidth <= 0 || screenHeight <= 0) return m;
  switch (scaleMode_) {
    case ScaleMode::Stretch:
    case ScaleMode::FitInside:
      SetSize(designWidth_, designHeight_);
      break;
    case ScaleMode::FitWidth:
    case ScaleMode::FitHeight:
      // With FitWidth and a 1136 x 640 design, a 568 x 640 screen gives scale 0.5 and a root of
      // 1136 x 1280.
      SetSize(screenWidth / m.scaleX, screenHeight / m.scaleY);
      break;
  }
  return m;
}

scenix::Vector2 UIRoot::ScreenToRoot(scenix::Vector2 screenBottomLeft) const {
  const auto height = static_cast<float>(scenix::Screen::height());
  const ScreenMapping m = MappingFor(static_cast<float>(scenix::Screen::width()), height);
  // Flips y to a top-left origin first: on a screen 640 high, 600 from the bottom is 40 from the
  // top.
  return m.ToRoot({screenBottomLeft.x, height - screenBottomLeft.y});
}

std::shared_ptr<UIObject> TopmostAt(const UIComponent& component, scenix::Vector2 point) {
  UIObject* hit = component.TopmostChildAt(point);
  return hit ? hit->shared_from_this() : nullptr;
}

std::shared_ptr<UIObject> UIRoot::HitTest(scenix::Vector2 rootPoint) const {
  // One frame asks about the same point several times (focus, a touch's begin, its end, the wheel).
  if (lastHit_.generation == hitGeneration() && lastHit_.point.x == rootPoint.x && lastHit_.point.y == rootPoint.y) {
    return lastHit_.object.lock();
  }
  auto hit = TopmostAt(*this, {rootPoint.x - x(), rootPoint.y - y()});
  // Held weakly, so the remembered hit does not keep an object alive; once it is gone, lock()
  // gives null.
  lastHit_ = {rootPoint, hitGeneration(), hit};
  return hit;
}

}  // namespace paneui
