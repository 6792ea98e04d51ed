#include "input/input_components.h"

#include "gesture/picking.h"
#include "input/camera_control.h"
#include "input/gesture_listener.h"
#include "input/screen_touch.h"
#include "input/ui_compatibility.h"
#include "paneui/root.h"
#include "scenix/component_registry.h"

namespace GF::Input {

void RegisterInputComponents() {
  using scenix::ComponentRegistry;
  ComponentRegistry::Register<GestureListener, scenix::MonoBehaviour>("GF.Input.GestureListener")
      .Field("enableLog", &GestureListener::enableLog, "whether touches are logged");
  ComponentRegistry::Register<UICompatibility, scenix::MonoBehaviour>("UICompatibility");
  // Of its fields only lookAtPos, rotationSpeed, rayDistance, enemyLayer and cam reach the scripts.
  ComponentRegistry::Register<ScreenTouch, scenix::MonoBehaviour>("ScreenTouch")
      .Field("lookAtPos", &ScreenTouch::lookAtPos, "the point looked at")
      .Field("rotationSpeed", &ScreenTouch::rotationSpeed, "the rotation speed")
      .Field("rayDistance", &ScreenTouch::rayDistance, "the ray length of enemy picking")
      .Field("enemyLayer", &ScreenTouch::enemyLayer, "the layer mask of enemies")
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
      .Field("cam", &ScreenTouch::cam, "the camera");
  ComponentRegistry::Register<CameraControl, scenix::MonoBehaviour>("CameraControl")
      .Field("mainCamera", &CameraControl::mainCamera, "the camera")
      .Field("_localPosition", &CameraControl::_localPosition, "the camera's local position")
      .Field("_localRotation", &CameraControl::_localRotation, "the camera's local rotation")
      .Field("rotationSpeed", &CameraControl::rotationSpeed, "the rotation speed")
      .Field("zoomSpeed", &CameraControl::zoomSpeed, "the zoom speed")
      .Field("zoomMin", &CameraControl::zoomMin, "the nearest zoom")
      .Field("zoomMax", &CameraControl::zoomMax, "the farthest zoom")
      .Field("panSpeed", &CameraControl::panSpeed, "the pan speed")
      .Field("translateMin", &CameraControl::translateMin, "the lower pan limit")
      .Field("translateMax", &CameraControl::translateMax, "the upper pan limit")
      .Field("orthographicSize", &CameraControl::orthographicSize, "the orthographic size")
      .Field("fieldOfView", &CameraControl::fieldOfView, "the field of view")
      .Field("flipAxis", &CameraControl::flipAxis, "inverts the pan axes")
      .Field("stopDragging", &CameraControl::stopDragging, "stops dragging")
      .Field("stopZoom", &CameraControl::stopZoom, "stops zooming")
      .Field("stopTranslate", &CameraControl::stopTranslate, "stops panning")
      .Field("translateRotate", &CameraControl::translateRotate, "rotation applied to panning")
      .Field("zoom", &CameraControl::zoom, "the current zoom")
      .Field("transPosition", &CameraControl::transPosition, "the position panned to");
}

void ConnectUiTouchTarget() {
  // The same hit test that delivers touches to the widgets, at the same point.
  gesture::SetUiTouchTargetQuery([](const scenix::Vector2& point) {
    const auto& root = paneui::UIRoot::inst();
    return root->HitTest(root->ScreenToRoot(point)) != nullptr;
  });
}

}  // namespace GF::Input
