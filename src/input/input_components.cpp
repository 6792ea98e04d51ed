/*
 * Makes the input components known to the engine by name and tells the gesture recognizer when a
 * touch lies on the UI. RegisterInputComponents enters each class with its base, its fields and a
 * help text per field, and marks the fields that scripts may not reach. ConnectUiTouchTarget
 * installs a hit test against the widget tree. The two functions share no state and neither calls
 * the other.
 */
#include "input/input_components.h"

#include "gesture/picking.h"
#include "input/camera_control.h"
#include "input/gesture_listener.h"
#include "input/screen_touch.h"
#include "input/ui_compatibility.h"
#include "paneui/root.h"
#include "scenix/component_registry.h"

namespace GF::Input {

// The string given to Register is the name a script passes to AddComponent, so changing one breaks
// the scripts that use it. KeptFromScripts applies to the field just before it, so it has to stay
// directly behind that field when entries are moved or added.
void RegisterInputComponents() {
  using scenix::ComponentRegistry;
  // enableLog is also what the script method DebugTouch tests before it formats anything.
  ComponentRegistry::Register<GestureListener, scenix::MonoBehaviour>("GF.Input.GestureListener")
      .Field("enableLog", &GestureListener::enableLog, "whether touches are logged");
  ComponentRegistry::Register<UICompatibility, scenix::MonoBehaviour>("UICompatibility");
  // Of its fields only lookAtPos, rotationSpeed, rayDistance, enemyLayer and cam reach the scripts.
  ComponentRegistry::Register<ScreenTouch, scenix::MonoBehaviour>("ScreenTouch")
      .Field("lookAtPos", &ScreenTouch::lookAtPos,
             "the point the rig turns to face after every orbit step and at start")
      .Field("rotationSpeed", &ScreenTouch::rotationSpeed,
             "degrees of orbit per pixel of horizontal pointer motion, times the frame time")
      .Field("rayDistance", &ScreenTouch::rayDistance, "the length of the tap pick ray in world units")
      .Field("enemyLayer", &ScreenTouch::enemyLayer, "the layers the tap pick ray tests")
      .Field("zoomSpeed", &ScreenTouch::zoomSpeed, "zoom units per unit of wheel axis or of clamped pinch change")
      .KeptFromScripts()
      .Field("minZoom", &ScreenTouch::minZoom, "the lower edge of the comfortable zoom range")
      .KeptFromScripts()
      .Field("maxZoom", &ScreenTouch::maxZoom, "the upper edge of the comfortable zoom range")
      .KeptFromScripts()
      .Field("maxTouchZoom", &ScreenTouch::maxTouchZoom, "the hard upper limit of wheel and pinch zoom")
      .KeptFromScripts()
      .Field("minTouchZoom", &ScreenTouch::minTouchZoom, "the hard lower limit of wheel and pinch zoom")
      .KeptFromScripts()
      .Field("defaultZoom", &ScreenTouch::defaultZoom, "the zoom set at start and the target of CameraZoomToDefault")
      .KeptFromScripts()
      .Field("inertiaTime", &ScreenTouch::inertiaTime,
             "seconds added to the release time to form the end of the orbit inertia")
      .KeptFromScripts()
      .Field("inertiaSpeed", &ScreenTouch::inertiaSpeed,
             "the gain from the last horizontal pointer step to the inertia speed")
      .KeptFromScripts()
      .Field("cam", &ScreenTouch::cam, "the camera whose zoom is driven and from which pick rays are cast");
  // No field here is kept from scripts. The names of the switches do not all read the way they
  // work: stopDragging must be true for the pointer to act, while stopTranslate must be false for
  // a slide. With the class defaults a new rig turns; to slide it, a script sets translateRotate
  // to false and gives translateMin and translateMax a box, as the class sets no corners itself.
  ComponentRegistry::Register<CameraControl, scenix::MonoBehaviour>("CameraControl")
      .Field("mainCamera", &CameraControl::mainCamera, "a camera held for the scripts; the component does not use it")
      .Field("_localPosition", &CameraControl::_localPosition, "the rig's local position captured at creation")
      .Field("_localRotation", &CameraControl::_localRotation, "the rig's local rotation captured at creation")
      .Field("rotationSpeed", &CameraControl::rotationSpeed, "degrees of turn per unit of horizontal pointer axis")
      .Field("zoomSpeed", &CameraControl::zoomSpeed, "held for the scripts; the component does not use it")
      .Field("zoomMin", &CameraControl::zoomMin, "held for the scripts; the component does not use it")
      .Field("zoomMax", &CameraControl::zoomMax, "held for the scripts; the component does not use it")
      .Field("panSpeed", &CameraControl::panSpeed, "world units of slide per unit of vertical pointer axis")
      .Field("translateMin", &CameraControl::translateMin,
             "the lower corner of the box the rig's position is held in while sliding")
      .Field("translateMax", &CameraControl::translateMax,
             "the upper corner of the box the rig's position is held in while sliding")
      .Field("orthographicSize", &CameraControl::orthographicSize,
             "held for the scripts; the component does not use it")
      .Field("fieldOfView", &CameraControl::fieldOfView, "held for the scripts; the component does not use it")
      .Field("flipAxis", &CameraControl::flipAxis, "the sign factors of the slide; only y is used")
      .Field("stopDragging", &CameraControl::stopDragging, "pointer handling runs only while this is true")
      .Field("stopZoom", &CameraControl::stopZoom, "held for the scripts; the component does not use it")
      .Field("stopTranslate", &CameraControl::stopTranslate, "in slide mode, true blocks the slide")
      .Field("translateRotate", &CameraControl::translateRotate, "true: the pointer turns the rig; false: it slides it")
      .Field("zoom", &CameraControl::zoom, "held for the scripts; the component does not use it")
      .Field("transPosition", &CameraControl::transPosition, "the position written by the last slide step");
}

// Installs the query through which the recognizer learns whether a screen point is on a widget.
void ConnectUiTouchTarget() {
  // The same hit test that delivers touches to the widgets, at the same point.
  gesture::SetUiTouchTargetQuery([](const scenix::Vector2& point) {
    // The root is looked up on each query and not captured, so the lambda holds no reference that
    // could outlive it.
    const auto& root = paneui::UIRoot::inst();
    // HitTest works in the root's own coordinates, so the screen point is converted first. A null
    // result means that no widget is under the point, and the query answers false.
    return root->HitTest(root->ScreenToRoot(point)) != nullptr;
  });
}

}  // namespace GF::Input
