/*
 * Keeps a value inside its range and lets touches on a slider set it. A touch begin or move goes
 * through SetFromPoint, which sends the change event only when the value differs; a direct
 * SetValue sends none.
 */
#include "paneui/progress.h"

#include <algorithm>
#include <cmath>

#include "paneui/error.h"
#include "paneui/stage.h"

namespace paneui {

void UIProgressBar::SetRange(double min, double max) {
  if (max < min) throw Error("UIProgressBar: max " + std::to_string(max) + " is below min " + std::to_string(min));
  min_ = min;
  max_ = max;
  // A value of 80 becomes 50 when the range shrinks to 0 to 50, without an event.
  value_ = std::clamp(value_, min_, max_);
}

void UIProgressBar::SetValue(double value) { value_ = std::clamp(value, min_, max_); }

void UISlider::SetFromPoint(const EventContext& context) {
  if (width() <= 0) return;
  // At local x 50 of a width of 200 the share is 0.25, or 25 in a range of 0 to 100. Beyond the
  // ends it stays 0 or 1.
  const double share = std::clamp(static_cast<double>(RootToLocal(context.input().position).x / width()), 0.0, 1.0);
  double next = min_ + share * (max_ - min_);
  if (wholeNumbers) next = std::round(next);
  if (next == value_) return;
  SetValue(next);
  auto changed = std::make_shared<EventContext>(shared_from_this(), std::string(events::kChanged), context.input());
  changed->data = std::to_string(value_);
  Dispatch(changed);
}

void UISlider::HandleEvent(EventContext& context) {
  UIProgressBar::HandleEvent(context);
  if (!enabled()) return;
  if (context.type() == events::kTouchBegin) {
    Stage::inst().touches().TakeOver(context.input().touchId, shared_from_this());
    SetFromPoint(context);
  } else if (context.type() == events::kTouchMove && context.sender().get() == this) {
    SetFromPoint(context);
  }
}

}  // namespace paneui
