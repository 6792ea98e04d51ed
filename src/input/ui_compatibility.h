#pragma once
// UICompatibility: a one-method component that switches the gesture recognizer's UI-compatibility mode
// (touches over UI elements also raise the ordinary gestures). Meant to be wired to a control or an
// event of the scene; nothing in the host calls it.

#include "scenix/component.h"

class UICompatibility : public scenix::MonoBehaviour {
 public:
  // Fails when the gesture listener has no recognizer (see GF.Input.GestureListener.Inst).
  void SetCompatibility(bool value);
};
