/*
 * Fetches the recognizer from the gesture listener on each call and writes the mode into its
 * settings.
 */
#include "input/ui_compatibility.h"

#include "files/errors.h"
#include "input/gesture_listener.h"

void UICompatibility::SetCompatibility(bool value) {
  auto recognizer = GF::Input::GestureListener::Inst()->GetGesture();
  if (!scenix::IsAlive(recognizer)) throw GF::Error("UICompatibility: the gesture listener has no recognizer");
  recognizer->settings().uiCompatibility = value;
}
