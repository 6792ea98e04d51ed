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
  ComponentRegistry::Register<GestureListener, scenix::MonoBehaviour>("GF.Input.GestureListener").Field("enableLog", &GestureListener::enableLog);
  ComponentRegistry::Register<UICompatibility, scenix::MonoBehaviour>("UICompatibility");
  ComponentRegistry::Register<ScreenTouch, scenix::MonoBehaviour>("ScreenTouch")
      .Field("lookAtPos", &ScreenTouch::lookAtPos)
      .Field("rotationSpeed", &ScreenTouch::rotationSpeed)
      .Field("rayDistance", &ScreenTouch::rayDistance)
      .Field("enemyLayer", &ScreenTouch::enemyLayer)
      .Field("zoomSpeed", &ScreenTouch::zoomSpeed)
      .Field("minZoom", &ScreenTouch::minZoom)
      .Field("maxZoom", &ScreenTouch::maxZoom)
      .Field("maxTouchZoom", &ScreenTouch::maxTouchZoom)
      .Field("minTouchZoom", &ScreenTouch::minTouchZoom)
      .Field("defaultZoom", &ScreenTouch::defaultZoom)
      .Field("inertiaTime", &ScreenTouch::inertiaTime)
      .Field("inertiaSpeed", &ScreenTouch::inertiaSpeed)
      .Field("cam", &ScreenTouch::cam);
  ComponentRegistry::Register<CameraControl, scenix::MonoBehaviour>("CameraControl")
      .Field("mainCamera", &CameraControl::mainCamera)
      .Field("_localPosition", &CameraControl::_localPosition)
      .Field("_localRotation", &CameraControl::_localRotation)
      .Field("rotationSpeed", &CameraControl::rotationSpeed)
      .Field("zoomSpeed", &CameraControl::zoomSpeed)
      .Field("zoomMin", &CameraControl::zoomMin)
      .Field("zoomMax", &CameraControl::zoomMax)
      .Field("panSpeed", &CameraControl::panSpeed)
      .Field("translateMin", &CameraControl::translateMin)
      .Field("translateMax", &CameraControl::translateMax)
      .Field("orthographicSize", &CameraControl::orthographicSize)
      .Field("fieldOfView", &CameraControl::fieldOfView)
      .Field("flipAxis", &CameraControl::flipAxis)
      .Field("stopDragging", &CameraControl::stopDragging)
      .Field("stopZoom", &CameraControl::stopZoom)
      .Field("stopTranslate", &CameraControl::stopTranslate)
      .Field("translateRotate", &CameraControl::translateRotate)
      .Field("zoom", &CameraControl::zoom)
      .Field("transPosition", &CameraControl::transPosition);
}

void ConnectUiTouchTarget() {
  // The same hit test that delivers touches to the widgets, at the same point.
  gesture::SetUiTouchTargetQuery([](const scenix::Vector2& point) {
    const auto& root = paneui::UIRoot::inst();
    return root->HitTest(root->ScreenToRoot(point)) != nullptr;
  });
}

}  // namespace GF::Input
