// GF.Input.GestureListener: gesture events for the scripts.
//
//   local listener = GF.Input.GestureListener.Inst
//   local function onTap(x, y) Debug.Log(string.format("tap at %d, %d", x, y)) end
//   listener:OnSimpleTapEvent("+", onTap)
//   listener:OnSimpleTapEvent("-", onTap)

#include <fmt/format.h>

#include <string>
#include <vector>

#include "files/errors.h"
#include "gflua/gflua.h"
#include "input/gesture_listener.h"
#include "input/input_lua.h"
#include "physics/physics.h"
#include "scenix/camera.h"
#include "scenix/game_object.h"
#include "script_host/faces/component_face.h"
#include "script_host/values/physics_convert.h"
#include "script_host/values/ray_convert.h"
#include "script_host/values/vector_convert.h"

GFLUA_CALLBACK_SHAPE(void(gesture::Gesture));

namespace GF::Input {
namespace {

using L = GestureListener;

template <class... A>
auto EventAccess(EventList<A...> L::*list) {
  return [list](L& self, const std::string& op, std::function<void(A...)> handler) {
    if (!handler) throw GF::ArgumentError("a handler function expected");
    const void* identity = gflua::LuaFunctionIdentity(handler);
    if (op == "+") {
      (self.*list).Add(std::move(handler), identity);
    } else if (op == "-") {
      (self.*list).Remove(identity);
    } else {
      throw GF::ArgumentError("\"+\" or \"-\" expected, got \"" + op + "\"");
    }
  };
}

std::string Text(const gflua::Value& value) {
  if (value.IsNil()) return "nil";
  if (value.Type() == LUA_TBOOLEAN) return value.ToBoolean() ? "True" : "False";
  if (value.Type() == LUA_TNUMBER) {
    if (value.IsInteger()) return std::to_string(value.As<long long>());
    return fmt::format("{}", value.As<double>());
  }
  if (value.Type() == LUA_TSTRING) return value.As<std::string>();
  return lua_typename(nullptr, value.Type());
}

std::tuple<bool, std::optional<scenix::RaycastHit>> Raycast(const L&, const scenix::Ray& ray,
                                                            std::optional<float> maxDistance,
                                                            std::optional<int> layerMask) {
  scenix::RaycastHit hit;
  bool found = scenix::Physics::Raycast(ray, hit, maxDistance.value_or(scenix::Physics::Infinity),
                                        layerMask.value_or(scenix::Physics::DefaultRaycastLayers));
  return {found, found ? std::optional<scenix::RaycastHit>(hit) : std::nullopt};
}

void BindGestureRecord(gflua::Env& env) {
  using gesture::Gesture;
  auto flat = [](scenix::Vector2 Gesture::*member) {
    return [member](const Gesture& g) { return scenix::Vector3((g.*member).x, (g.*member).y, 0.0f); };
  };
  env.Class<Gesture>("Gesture")
      .Field("fingerIndex", &Gesture::fingerIndex, "the finger that made the gesture")
      .Field("touchCount", &Gesture::touchCount, "the number of touches")
      .Property("startPosition", flat(&Gesture::startPosition), "where the gesture started")
      .Property("position", flat(&Gesture::position), "where the gesture is")
      .Property("deltaPosition", flat(&Gesture::deltaPosition), "the movement since the last frame")
      .Field("actionTime", &Gesture::actionTime, "seconds since the gesture started")
      .Field("deltaTime", &Gesture::deltaTime, "seconds since the last frame")
      .Field("deltaPinch", &Gesture::deltaPinch, "the change of the pinch distance")
      .Field("twoFingerDistance", &Gesture::twoFingerDistance, "the distance between two fingers")
      .Field("swipeLength", &Gesture::swipeLength, "the length of a swipe")
      .Property("pickedObject", [](const Gesture& g) { return g.pickedObject; }, "the scene node under the gesture")
      .Property("pickedCamera", [](const Gesture& g) { return g.pickedCamera; }, "the camera that picked it")
      .Field("isGuiCamera", &Gesture::isGuiCamera, "whether the picking camera is a UI camera")
      .Field("isOverGui", &Gesture::isOverGui, "whether the gesture is over the UI");
  ComponentFace<gesture::GestureComponent>(env);
}

}  // namespace

void BindGestureListener(gflua::Env& env) {
  BindGestureRecord(env);
  ComponentFace<L>(env)
      .StaticProperty("Inst", &L::Inst, "the gesture listener, created on first use")
      .Static("Init", &L::Init, "resets the recognizer to its defaults")
      .Static("Destroy", &L::Destroy, "removes the listener and its recognizer")
      .Static("GetSceneNodeAt", &L::GetSceneNodeAt,
          "point [, isTwoFinger] -> GameObject  the scene node under a point in pixels")
      .Method("GetGesture", &L::GetGesture, "-> GF.Input.GestureRecognizer  the recognizer component")
      .Method("SetThisEnable", &L::SetThisEnable, "[enabled]  turns the listener on or off")
      .Method("SetUIMode", &L::SetUIMode, "[enabled]  touches go to the UI only")
      .Method("AddTouchCamera", &L::AddTouchCamera, "[camera [, isGUI]]  adds a camera for picking")
      .Method("RemoveTouchCamera", &L::RemoveTouchCamera, "[camera]  removes a picking camera")
      .Method("SetAutoSelect", &L::SetAutoSelect, "[enabled]  picks the node under each touch")
      .Method("Set2DPickAbleLayers", &L::Set2DPickAbleLayers, "mask  the layers of 2D picking (-1: none)")
      .Method("Set3DPickAbleLayers", &L::Set3DPickAbleLayers, "mask  the layers of 3D picking (-1: every layer)")
      .Method("SetLongTapTime", &L::SetLongTapTime, "seconds  the time before a long tap")
      .Method("SetDoubleTapTime", &L::SetDoubleTapTime, "seconds  the time between two taps of a double tap")
      .Method("Set2FingersGestureSwitch", &L::Set2FingersGestureSwitch,
          "[enabled]  turns two-finger gestures on or off")
      .Method("SetPinchSwitch", &L::SetPinchSwitch, "[enabled]  turns pinching on or off")
      .Method("SetTwistSwitch", &L::SetTwistSwitch, "[enabled]  turns twisting on or off")
      .Method("Set2FingersSwipeSwitch", &L::Set2FingersSwipeSwitch, "[enabled]  turns two-finger swipes on or off")
      .Method("Raycast", &Raycast,
          "ray [, maxDistance [, layerMask]] -> boolean, RaycastHit|nil  the nearest 3D physics hit")
      .Method("InitDelegate", &L::InitDelegate, "connects the listener to the recognizer's events")
      .Method("DebugTouch",
              [](const L& self, const std::string& format, gflua::Rest args) {
                if (!self.enableLog) return;
                std::vector<std::string> texts;
                for (const gflua::Value& arg : args) texts.push_back(Text(arg));
                self.DebugTouch(format, texts);
              }, "format, ...  logs a touch line when logging is on")
      .Method("OnAllEvent", EventAccess(&L::OnAllEvent),
          "op [, fn(gesture)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnOverUIElementEvent", EventAccess(&L::OnOverUIElementEvent),
          "op [, fn()]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnUIElementTouchUpEvent", EventAccess(&L::OnUIElementTouchUpEvent),
          "op [, fn()]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnDragStartEvent", EventAccess(&L::OnDragStartEvent),
          "op [, fn(x, y)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnDragEvent", EventAccess(&L::OnDragEvent),
          "op [, fn(x, y)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnDragEndEvent", EventAccess(&L::OnDragEndEvent),
          "op [, fn(x, y, dx, dy)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnPinchEvent", EventAccess(&L::OnPinchEvent),
          "op [, fn(deltaPinch, dt)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnPinchInEvent", EventAccess(&L::OnPinchInEvent),
          "op [, fn(deltaPinch, dt)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnPinchOutEvent", EventAccess(&L::OnPinchOutEvent),
          "op [, fn(deltaPinch, dt)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnPinchEndEvent", EventAccess(&L::OnPinchEndEvent),
          "op [, fn()]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnSimpleTapEvent", EventAccess(&L::OnSimpleTapEvent),
          "op [, fn(x, y)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnDoubleTapEvent", EventAccess(&L::OnDoubleTapEvent),
          "op [, fn(x, y)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnLongTapStartEvent", EventAccess(&L::OnLongTapStartEvent),
          "op [, fn(x, y)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnLongTapEvent", EventAccess(&L::OnLongTapEvent),
          "op [, fn(x, y, dt)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnLongTapEndEvent", EventAccess(&L::OnLongTapEndEvent),
          "op [, fn()]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnTouchUpEvent", EventAccess(&L::OnTouchUpEvent),
          "op [, fn(x, y)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnTouchStartEvent", EventAccess(&L::OnTouchStartEvent),
          "op [, fn(x, y)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnTouchDownEvent", EventAccess(&L::OnTouchDownEvent),
          "op [, fn(x, y)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnSwipeEvent", EventAccess(&L::OnSwipeEvent),
          "op [, fn(x, y)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnSwipeEndEvent", EventAccess(&L::OnSwipeEndEvent),
          "op [, fn(x, y)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnSwipeStartEvent", EventAccess(&L::OnSwipeStartEvent),
          "op [, fn(x, y)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnSwipe2FingersEvent", EventAccess(&L::OnSwipe2FingersEvent),
          "op [, fn()]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnSwipe2FingersEndEvent", EventAccess(&L::OnSwipe2FingersEndEvent),
          "op [, fn()]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnSwipe2FingersStartEvent", EventAccess(&L::OnSwipe2FingersStartEvent),
          "op [, fn()]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnLateUpdate", EventAccess(&L::OnLateUpdate),
          "op [, fn(dt)]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnCancelEvent", EventAccess(&L::OnCancelEvent),
          "op [, fn()]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnCancel2FingersEvent", EventAccess(&L::OnCancel2FingersEvent),
          "op [, fn()]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnTouchStart2FingersEvent", EventAccess(&L::OnTouchStart2FingersEvent),
          "op [, fn()]  \"+\" adds a handler, \"-\" removes its last occurrence")
      .Method("OnTouchEnd2FingersEvent", EventAccess(&L::OnTouchEnd2FingersEvent),
          "op [, fn()]  \"+\" adds a handler, \"-\" removes its last occurrence");
}

}  // namespace GF::Input
