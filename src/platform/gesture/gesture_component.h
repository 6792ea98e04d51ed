#pragma once
// The recognizer as a component: each frame it feeds the frame's touches (or, with no finger down, the
// mouse's button 0 as finger 0) to its recognizer, on unscaled time.

#include "gesture/gesture_recognizer.h"
#include "scenix/component.h"

namespace gesture {

class GestureComponent final : public scenix::MonoBehaviour {
 public:
  GestureComponent();

  // The events of every recognizer component: subscribers need not wait for one to exist.
  static EventHub& Events();

  GestureRecognizer& recognizer() { return recognizer_; }
  GestureSettings& settings() { return recognizer_.settings(); }

  void Update() override;
  void OnDisable() override { recognizer_.Reset(); }

 private:
  GestureRecognizer recognizer_;
  std::vector<scenix::Touch> frame_;
  scenix::Vector2 mouse_last_;
};

// Registers the recognizer component with scenix's component registry: the gesture listener makes it,
// lookups find it.
void RegisterGestureComponents();

}  // namespace gesture
