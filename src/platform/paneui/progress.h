#pragma once
// A progress bar shows where `value` lies between `min` and `max` as a filled share of its width. A
// slider is a progress bar the player drags: a touch on it sets the value under the finger, and the
// drag moves it on (the slider takes the touch over, as a scroll pane does); each change sends
// "onChanged". Values are kept within min and max.

#include "paneui/component.h"

namespace paneui {

class UIProgressBar : public UIComponent {
 public:
  double value() const { return value_; }
  double min() const { return min_; }
  double max() const { return max_; }
  // Raises paneui::Error when max is below min.
  void SetRange(double min, double max);
  void SetValue(double value);
  // 0 to 1.
  double fraction() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

 protected:
  double value_ = 0;
  double min_ = 0;
  double max_ = 100;
};

class UISlider final : public UIProgressBar {
 public:
  // Whole numbers only (a value slider of counts).
  bool wholeNumbers = false;

 protected:
  void HandleEvent(EventContext& context) override;

 private:
  void SetFromPoint(const EventContext& context);
};

}  // namespace paneui
