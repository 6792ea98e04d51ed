// GF.Input.GestureListener: gesture events for the scripts.
//
// GF.Input.GestureListener.Inst -> listener        created with its recognizer on first use
// GF.Input.GestureListener.Init()                  the listener's recognizer defaults again
// GF.Input.GestureListener.Destroy()               removes the listener and its recognizer
// GF.Input.GestureListener.GetSceneNodeAt(point, isTwoFinger) -> GameObject|nil   point: Vector2 pixels
// l:GetGesture() -> the recognizer component
// l:SetThisEnable(b), l:SetUIMode(b), l:SetAutoSelect(b), l:AddTouchCamera(cam, isGUI),
// l:RemoveTouchCamera(cam), l:Set2DPickAbleLayers(mask) (-1: no 2D picking), l:Set3DPickAbleLayers(mask)
// (-1: every layer), l:SetLongTapTime(s), l:SetDoubleTapTime(s), l:Set2FingersGestureSwitch(b),
// l:SetPinchSwitch(b), l:SetTwistSwitch(b), l:Set2FingersSwipeSwitch(b)
// l:Raycast(ray [, maxDistance, layerMask]) -> hit?, RaycastHit|nil   the nearest 3D physics hit
// l:InitDelegate()                                 subscribes a further set of forwarding handlers
// l:DebugTouch(format, ...)                        with l.enableLog, the text ({0}, {1}, ...) to the log
// l.enableLog (read/write)
// Events: l:OnDragEvent("+", fn) adds a handler, l:OnDragEvent("-", fn) removes its last occurrence.
//   OnDragStartEvent, OnDragEvent (x, y)   OnDragEndEvent (x, y, dx, dy)   one finger only
//   OnSimpleTapEvent, OnDoubleTapEvent, OnLongTapStartEvent, OnTouchStartEvent, OnTouchDownEvent,
//   OnTouchUpEvent, OnSwipeStartEvent, OnSwipeEvent, OnSwipeEndEvent (x, y)   OnLongTapEvent (x, y, dt)
//   OnPinchEvent, OnPinchInEvent, OnPinchOutEvent (deltaPinch, dt)   OnLateUpdate (frame time)
//   OnPinchEndEvent, OnLongTapEndEvent, OnOverUIElementEvent, OnUIElementTouchUpEvent, OnCancelEvent,
//   OnCancel2FingersEvent, OnTouchStart2FingersEvent, OnTouchEnd2FingersEvent, OnSwipe2FingersStartEvent,
//   OnSwipe2FingersEvent, OnSwipe2FingersEndEvent ()   OnAllEvent (Gesture; never raised)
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
#include "script_host/physics_convert.h"
#include "script_host/ray_convert.h"
#include "script_host/vector_convert.h"

GFLUA_CALLBACK_SHAPE(void(float, float));
GFLUA_CALLBACK_SHAPE(void(float, float, float));
GFLUA_CALLBACK_SHAPE(void(float, float, float, float));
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
      .Field("fingerIndex", &Gesture::fingerIndex)
      .Field("touchCount", &Gesture::touchCount)
      .Property("startPosition", flat(&Gesture::startPosition))
      .Property("position", flat(&Gesture::position))
      .Property("deltaPosition", flat(&Gesture::deltaPosition))
      .Field("actionTime", &Gesture::actionTime)
      .Field("deltaTime", &Gesture::deltaTime)
      .Field("deltaPinch", &Gesture::deltaPinch)
      .Field("twoFingerDistance", &Gesture::twoFingerDistance)
      .Field("swipeLength", &Gesture::swipeLength)
      .Property("pickedObject", [](const Gesture& g) { return g.pickedObject; })
      .Property("pickedCamera", [](const Gesture& g) { return g.pickedCamera; })
      .Field("isGuiCamera", &Gesture::isGuiCamera)
      .Field("isOverGui", &Gesture::isOverGui);
  env.Class<gesture::GestureComponent>("GF.Input.GestureRecognizer").Base<scenix::MonoBehaviour>();
}

}  // namespace

void BindGestureListener(gflua::Env& env) {
  BindGestureRecord(env);
  env.Class<L>("GF.Input.GestureListener")
      .Base<scenix::MonoBehaviour>()
      .StaticProperty("Inst", &L::Inst)
      .Static("Init", &L::Init)
      .Static("Destroy", &L::Destroy)
      .Static("GetSceneNodeAt", &L::GetSceneNodeAt)
      .Field("enableLog", &L::enableLog)
      .Method("GetGesture", &L::GetGesture)
      .Method("SetThisEnable", &L::SetThisEnable)
      .Method("SetUIMode", &L::SetUIMode)
      .Method("AddTouchCamera", &L::AddTouchCamera)
      .Method("RemoveTouchCamera", &L::RemoveTouchCamera)
      .Method("SetAutoSelect", &L::SetAutoSelect)
      .Method("Set2DPickAbleLayers", &L::Set2DPickAbleLayers)
      .Method("Set3DPickAbleLayers", &L::Set3DPickAbleLayers)
      .Method("SetLongTapTime", &L::SetLongTapTime)
      .Method("SetDoubleTapTime", &L::SetDoubleTapTime)
      .Method("Set2FingersGestureSwitch", &L::Set2FingersGestureSwitch)
      .Method("SetPinchSwitch", &L::SetPinchSwitch)
      .Method("SetTwistSwitch", &L::SetTwistSwitch)
      .Method("Set2FingersSwipeSwitch", &L::Set2FingersSwipeSwitch)
      .Method("Raycast", &Raycast)
      .Method("InitDelegate", &L::InitDelegate)
      .Method("DebugTouch",
              [](const L& self, const std::string& format, gflua::Rest args) {
                if (!self.enableLog) return;
                std::vector<std::string> texts;
                for (const gflua::Value& arg : args) texts.push_back(Text(arg));
                self.DebugTouch(format, texts);
              })
      .Method("OnAllEvent", EventAccess(&L::OnAllEvent))
      .Method("OnOverUIElementEvent", EventAccess(&L::OnOverUIElementEvent))
      .Method("OnUIElementTouchUpEvent", EventAccess(&L::OnUIElementTouchUpEvent))
      .Method("OnDragStartEvent", EventAccess(&L::OnDragStartEvent))
      .Method("OnDragEvent", EventAccess(&L::OnDragEvent))
      .Method("OnDragEndEvent", EventAccess(&L::OnDragEndEvent))
      .Method("OnPinchEvent", EventAccess(&L::OnPinchEvent))
      .Method("OnPinchInEvent", EventAccess(&L::OnPinchInEvent))
      .Method("OnPinchOutEvent", EventAccess(&L::OnPinchOutEvent))
      .Method("OnPinchEndEvent", EventAccess(&L::OnPinchEndEvent))
      .Method("OnSimpleTapEvent", EventAccess(&L::OnSimpleTapEvent))
      .Method("OnDoubleTapEvent", EventAccess(&L::OnDoubleTapEvent))
      .Method("OnLongTapStartEvent", EventAccess(&L::OnLongTapStartEvent))
      .Method("OnLongTapEvent", EventAccess(&L::OnLongTapEvent))
      .Method("OnLongTapEndEvent", EventAccess(&L::OnLongTapEndEvent))
      .Method("OnTouchUpEvent", EventAccess(&L::OnTouchUpEvent))
      .Method("OnTouchStartEvent", EventAccess(&L::OnTouchStartEvent))
      .Method("OnTouchDownEvent", EventAccess(&L::OnTouchDownEvent))
      .Method("OnSwipeEvent", EventAccess(&L::OnSwipeEvent))
      .Method("OnSwipeEndEvent", EventAccess(&L::OnSwipeEndEvent))
      .Method("OnSwipeStartEvent", EventAccess(&L::OnSwipeStartEvent))
      .Method("OnSwipe2FingersEvent", EventAccess(&L::OnSwipe2FingersEvent))
      .Method("OnSwipe2FingersEndEvent", EventAccess(&L::OnSwipe2FingersEndEvent))
      .Method("OnSwipe2FingersStartEvent", EventAccess(&L::OnSwipe2FingersStartEvent))
      .Method("OnLateUpdate", EventAccess(&L::OnLateUpdate))
      .Method("OnCancelEvent", EventAccess(&L::OnCancelEvent))
      .Method("OnCancel2FingersEvent", EventAccess(&L::OnCancel2FingersEvent))
      .Method("OnTouchStart2FingersEvent", EventAccess(&L::OnTouchStart2FingersEvent))
      .Method("OnTouchEnd2FingersEvent", EventAccess(&L::OnTouchEnd2FingersEvent));
}

}  // namespace GF::Input
