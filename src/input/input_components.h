#pragma once
// The input components in the component registry: scenes and templates name them and set their fields,
// and scripts add them by name (go:AddComponent("ScreenTouch")). The app's wiring registers them.

namespace GF::Input {

void RegisterInputComponents();

// Lets the recognizer and CameraControl ask the UI toolkit whether a screen point is on a UI element.
void ConnectUiTouchTarget();

}  // namespace GF::Input
