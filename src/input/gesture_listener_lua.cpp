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

// OnAllEvent is the one event list whose handlers take a whole Gesture; the others pass floats or
// nothing. This names that handler signature for the binding layer.
GFLUA_CALLBACK_SHAPE(void(gesture::Gesture));

namespace GF::Input {
namespace {

using L = GestureListener;

// Builds the script method for one event list. The member pointer is kept in the returned lambda
// and applied to the listener of each call, so this one template serves every event. The types in
// A are deduced from the list and fix what the handler is given: OnDragEndEvent is a list of four
// floats, so its handler takes four floats, while a handler of OnPinchEndEvent takes nothing.
template <class... A>
auto EventAccess(EventList<A...> L::*list) {
  return [list](L& self, const std::string& op, std::function<void(A...)> handler) {
    // Both operations need the function, since "-" finds its entry by it. This is tested before
    // op, so a call with neither a handler nor a valid op reports the missing handler.
    if (!handler) throw GF::ArgumentError("a handler function expected");
    // One std::function cannot be compared with another, so entries are matched by the identity of
    // the Lua function inside. It must be read before the move below, which may leave handler
    // empty. A script has to keep the function it added: "-" with another function of the same
    // text need not match.
    const void* identity = gflua::LuaFunctionIdentity(handler);
    // Adding one function twice makes two entries, and it then runs twice for each raise; one "-"
    // takes out the later entry and leaves the first. Remove returns false for an unknown
    // function, and that result is dropped, so removing once too often is no error for the script.
    if (op == "+") {
      (self.*list).Add(std::move(handler), identity);
    } else if (op == "-") {
      (self.*list).Remove(identity);
    } else {
      // The comparison is exact, so "add" or an empty op ends here and changes no list.
      throw GF::ArgumentError("\"+\" or \"-\" expected, got \"" + op + "\"");
    }
  };
}

// Turns a Lua value into the text that DebugTouch puts in place of a placeholder. The types are
// tested one by one and whatever is left falls to its type name, so tables and functions give some
// text too.
std::string Text(const gflua::Value& value) {
  if (value.IsNil()) return "nil";
  if (value.Type() == LUA_TBOOLEAN) return value.ToBoolean() ? "True" : "False";
  if (value.Type() == LUA_TNUMBER) {
    // Integers are kept apart because a double holds every whole number exactly only up to 2^53:
    // 9007199254740993 keeps its last digit here but would become 9007199254740992 as a double.
    if (value.IsInteger()) return std::to_string(value.As<long long>());
    return fmt::format("{}", value.As<double>());
  }
  if (value.Type() == LUA_TSTRING) return value.As<std::string>();
  // Tables, functions, threads and userdata are logged by type alone, for example "table", without
  // a look at their contents or a __tostring. The name depends only on the type code, so the null
  // Lua state is not used.
  return lua_typename(nullptr, value.Type());
}

// The listener is taken only so that scripts can call this as a method; the cast does not depend
// on its state or on the recognizer. An omitted argument arrives as nullopt and gets the default,
// while a given 0 is passed on as 0. To set layerMask alone, a script passes nil for maxDistance.
std::tuple<bool, std::optional<scenix::RaycastHit>> Raycast(const L&, const scenix::Ray& ray,
                                                            std::optional<float> maxDistance,
                                                            std::optional<int> layerMask) {
  scenix::RaycastHit hit;
  bool found = scenix::Physics::Raycast(ray, hit, maxDistance.value_or(scenix::Physics::Infinity),
                                        layerMask.value_or(scenix::Physics::DefaultRaycastLayers));
  // The hit is handed over only together with true, so a script never sees the fields of an
  // unfilled record. The tuple becomes two Lua results, as in: local ok, hit =
  // listener:Raycast(ray).
  return {found, found ? std::optional<scenix::RaycastHit>(hit) : std::nullopt};
}

void BindGestureRecord(gflua::Env& env) {
  using gesture::Gesture;
  // Makes a getter for one of the 2D vectors that widens it to a Vector3 with z = 0, so a position
  // of (120, 45) reads as (120, 45, 0). The member pointer is captured by value, because the
  // parameter is gone by the time the getter runs.
  auto flat = [](scenix::Vector2 Gesture::*member) {
    return [member](const Gesture& g) { return scenix::Vector3((g.*member).x, (g.*member).y, 0.0f); };
  };
  env.Class<Gesture>("Gesture")
      .Field("fingerIndex", &Gesture::fingerIndex, "the index of the finger that made the gesture")
      .Field("touchCount", &Gesture::touchCount, "the number of fingers on the screen")
      .Property("startPosition", flat(&Gesture::startPosition), "where the gesture started, in pixels")
      .Property("position", flat(&Gesture::position), "where the gesture is, in pixels")
      .Property("deltaPosition", flat(&Gesture::deltaPosition), "the movement since the last frame, in pixels")
      .Field("actionTime", &Gesture::actionTime, "seconds since the gesture started")
      .Field("deltaTime", &Gesture::deltaTime, "seconds since the last frame")
      .Field("deltaPinch", &Gesture::deltaPinch, "the change of the distance between two fingers since the last frame")
      .Field("twoFingerDistance", &Gesture::twoFingerDistance, "the distance between two fingers, in pixels")
      .Field("swipeLength", &Gesture::swipeLength, "the length of a swipe, in pixels")
      .Property("pickedObject", [](const Gesture& g) { return g.pickedObject; }, "the scene node under the gesture; nil when none was picked")
      .Property("pickedCamera", [](const Gesture& g) { return g.pickedCamera; }, "the camera that picked it; nil when none did")
      .Field("isGuiCamera", &Gesture::isGuiCamera, "whether the picking camera is a UI camera")
      .Field("isOverGui", &Gesture::isOverGui, "whether the gesture is over the UI");
  // GetGesture returns this component, so its type is made known to Lua. No method is added to it
  // here; scripts change its settings through the listener's Set methods.
  ComponentFace<gesture::GestureComponent>(env);
}

}  // namespace

// Publishes the listener in three groups: static access, settings and helpers called as methods,
// and events. Each event is a method taking an op and a function, built by EventAccess. A new
// event needs an EventList member, an entry here, and code in the listener that raises it.
void BindGestureListener(gflua::Env& env) {
  BindGestureRecord(env);
  // InitDelegate subscribes a further set of forwarding handlers on each call. The listener
  // already does so when it starts, so one more call from a script makes each gesture reach the
  // script handlers twice.
  ComponentFace<L>(env)
      .StaticProperty("Inst", &L::Inst, "the gesture listener: the one in the scene, or a new \"GestureListener\" node kept across scenes with its "
          "recognizer and defaults")
      .Static("Init", &L::Init, "applies the recognizer defaults: taps first, minimum pinch 0, twist and two-finger swipe off")
      .Static("Destroy", &L::Destroy, "destroys the listener's scene node with its recognizer at once; nothing when there is none")
      .Static("GetSceneNodeAt", &L::GetSceneNodeAt,
          "point [, isTwoFinger] -> GameObject  the scene node the recognizer picks under a screen point in pixels; "
          "nil when there is none")
      .Method("GetGesture", &L::GetGesture, "-> GF.Input.GestureRecognizer  the recognizer component beside the listener")
      .Method("SetThisEnable", &L::SetThisEnable, "[enabled]  turns gesture recognition on or off")
      .Method("SetUIMode", &L::SetUIMode, "[enabled]  turns the recognizer's UI mode on or off: touches over UI elements come as UI-element events")
      .Method("AddTouchCamera", &L::AddTouchCamera, "[camera [, isGUI]]  adds a picking camera (isGUI: a UI camera)")
      .Method("RemoveTouchCamera", &L::RemoveTouchCamera, "[camera]  removes a picking camera; nothing when it is not one")
      .Method("SetAutoSelect", &L::SetAutoSelect, "[enabled]  turns picking of the node under each touch on or off")
      .Method("Set2DPickAbleLayers", &L::Set2DPickAbleLayers, "mask  sets the layer mask of 2D picking; -1 turns 2D picking off")
      .Method("Set3DPickAbleLayers", &L::Set3DPickAbleLayers, "mask  sets the layer mask of 3D picking (-1: every layer)")
      .Method("SetLongTapTime", &L::SetLongTapTime, "seconds  sets how long a finger rests before a long tap starts")
      .Method("SetDoubleTapTime", &L::SetDoubleTapTime, "seconds  sets the most time between the taps of a double tap")
      .Method("Set2FingersGestureSwitch", &L::Set2FingersGestureSwitch,
          "[enabled]  turns two-finger gestures on or off")
      .Method("SetPinchSwitch", &L::SetPinchSwitch, "[enabled]  turns pinching on or off")
      .Method("SetTwistSwitch", &L::SetTwistSwitch, "[enabled]  turns twisting on or off")
      .Method("Set2FingersSwipeSwitch", &L::Set2FingersSwipeSwitch, "[enabled]  turns two-finger swipes on or off")
      .Method("Raycast", &Raycast,
          "ray [, maxDistance [, layerMask]] -> boolean, RaycastHit|nil  whether a 3D physics ray cast hits (unlimited "
          "and the default layers when omitted), and the nearest hit; false and nil for none")
      .Method("InitDelegate", &L::InitDelegate, "connects the listener's events to the recognizer (the listener does when it starts)")
      .Method("DebugTouch",
              [](const L& self, const std::string& format, gflua::Rest args) {
                // Tested before the arguments are converted, so a disabled log builds no strings.
                // It also means that a bad format raises its error only while logging is on.
                if (!self.enableLog) return;
                std::vector<std::string> texts;
                // A nil becomes the text "nil" instead of being skipped, so later values keep
                // their index. With the format "{0} at {1}" and the arguments "tap" and 12, texts
                // holds "tap" and "12" and the line reads "tap at 12".
                for (const gflua::Value& arg : args) texts.push_back(Text(arg));
                self.DebugTouch(format, texts);
              }, "format, ...  logs the format text with {0}, {1}, ... filled from the arguments when enableLog is "
                  "on; nothing otherwise; raises an error for a bad format")
      .Method("OnAllEvent", EventAccess(&L::OnAllEvent),
          "op [, fn(gesture)]  \"+\" adds fn, \"-\" removes its last occurrence; the event is never raised (kept for "
          "scripts that add to it)")
      .Method("OnOverUIElementEvent", EventAccess(&L::OnOverUIElementEvent),
          "op [, fn()]  \"+\" adds fn, called when a touch is over a UI element (UI mode); \"-\" removes its last "
          "occurrence")
      .Method("OnUIElementTouchUpEvent", EventAccess(&L::OnUIElementTouchUpEvent),
          "op [, fn()]  \"+\" adds fn, called when a touch over a UI element ends (UI mode); \"-\" removes its last "
          "occurrence")
      .Method("OnDragStartEvent", EventAccess(&L::OnDragStartEvent),
          "op [, fn(x, y)]  \"+\" adds fn, called when a one-finger drag starts, at the touch position in pixels; "
          "\"-\" removes its last occurrence")
      .Method("OnDragEvent", EventAccess(&L::OnDragEvent),
          "op [, fn(x, y)]  \"+\" adds fn, called on each frame of a one-finger drag, at the touch position in pixels; "
          "\"-\" removes its last occurrence")
      .Method("OnDragEndEvent", EventAccess(&L::OnDragEndEvent),
          "op [, fn(x, y, dx, dy)]  \"+\" adds fn, called when a one-finger drag ends, with the position and the last "
          "movement in pixels; \"-\" removes its last occurrence")
      .Method("OnPinchEvent", EventAccess(&L::OnPinchEvent),
          "op [, fn(deltaPinch, dt)]  \"+\" adds fn, called on each frame of a pinch, with the change of the finger "
          "distance and the frame time; \"-\" removes its last occurrence")
      .Method("OnPinchInEvent", EventAccess(&L::OnPinchInEvent),
          "op [, fn(deltaPinch, dt)]  \"+\" adds fn, called on each frame the fingers of a pinch come closer; \"-\" "
          "removes its last occurrence")
      .Method("OnPinchOutEvent", EventAccess(&L::OnPinchOutEvent),
          "op [, fn(deltaPinch, dt)]  \"+\" adds fn, called on each frame the fingers of a pinch move apart; \"-\" "
          "removes its last occurrence")
      .Method("OnPinchEndEvent", EventAccess(&L::OnPinchEndEvent),
          "op [, fn()]  \"+\" adds fn, called when a pinch ends; \"-\" removes its last occurrence")
      .Method("OnSimpleTapEvent", EventAccess(&L::OnSimpleTapEvent),
          "op [, fn(x, y)]  \"+\" adds fn, called for a tap, at its position in pixels; \"-\" removes its last "
          "occurrence")
      .Method("OnDoubleTapEvent", EventAccess(&L::OnDoubleTapEvent),
          "op [, fn(x, y)]  \"+\" adds fn, called for a double tap, at its position in pixels; \"-\" removes its last "
          "occurrence")
      .Method("OnLongTapStartEvent", EventAccess(&L::OnLongTapStartEvent),
          "op [, fn(x, y)]  \"+\" adds fn, called when a finger has rested for the long-tap time, at its position; "
          "\"-\" removes its last occurrence")
      .Method("OnLongTapEvent", EventAccess(&L::OnLongTapEvent),
          "op [, fn(x, y, dt)]  \"+\" adds fn, called on each frame a long tap is held, with its position and the "
          "frame time; \"-\" removes its last occurrence")
      .Method("OnLongTapEndEvent", EventAccess(&L::OnLongTapEndEvent),
          "op [, fn()]  \"+\" adds fn, called when a long tap ends; \"-\" removes its last occurrence")
      .Method("OnTouchUpEvent", EventAccess(&L::OnTouchUpEvent),
          "op [, fn(x, y)]  \"+\" adds fn, called when a finger leaves the screen, at its position in pixels; \"-\" "
          "removes its last occurrence")
      .Method("OnTouchStartEvent", EventAccess(&L::OnTouchStartEvent),
          "op [, fn(x, y)]  \"+\" adds fn, called when a finger touches the screen, at its position in pixels; \"-\" "
          "removes its last occurrence")
      .Method("OnTouchDownEvent", EventAccess(&L::OnTouchDownEvent),
          "op [, fn(x, y)]  \"+\" adds fn, called on each frame a finger is down, at its position in pixels; \"-\" "
          "removes its last occurrence")
      .Method("OnSwipeEvent", EventAccess(&L::OnSwipeEvent),
          "op [, fn(x, y)]  \"+\" adds fn, called on each frame of a swipe, at the touch position in pixels; \"-\" "
          "removes its last occurrence")
      .Method("OnSwipeEndEvent", EventAccess(&L::OnSwipeEndEvent),
          "op [, fn(x, y)]  \"+\" adds fn, called when a swipe ends, at the touch position in pixels; \"-\" removes "
          "its last occurrence")
      .Method("OnSwipeStartEvent", EventAccess(&L::OnSwipeStartEvent),
          "op [, fn(x, y)]  \"+\" adds fn, called when a swipe starts, at the touch position in pixels; \"-\" removes "
          "its last occurrence")
      .Method("OnSwipe2FingersEvent", EventAccess(&L::OnSwipe2FingersEvent),
          "op [, fn()]  \"+\" adds fn, called on each frame of a two-finger swipe; \"-\" removes its last occurrence")
      .Method("OnSwipe2FingersEndEvent", EventAccess(&L::OnSwipe2FingersEndEvent),
          "op [, fn()]  \"+\" adds fn, called when a two-finger swipe ends; \"-\" removes its last occurrence")
      .Method("OnSwipe2FingersStartEvent", EventAccess(&L::OnSwipe2FingersStartEvent),
          "op [, fn()]  \"+\" adds fn, called when a two-finger swipe starts; \"-\" removes its last occurrence")
      .Method("OnLateUpdate", EventAccess(&L::OnLateUpdate),
          "op [, fn(dt)]  \"+\" adds fn, called once per frame by the listener, with the frame time in scaled seconds; "
          "\"-\" removes its last occurrence")
      .Method("OnCancelEvent", EventAccess(&L::OnCancelEvent),
          "op [, fn()]  \"+\" adds fn, called when a touch is cancelled; \"-\" removes its last occurrence")
      .Method("OnCancel2FingersEvent", EventAccess(&L::OnCancel2FingersEvent),
          "op [, fn()]  \"+\" adds fn, called when a two-finger touch is cancelled; \"-\" removes its last occurrence")
      .Method("OnTouchStart2FingersEvent", EventAccess(&L::OnTouchStart2FingersEvent),
          "op [, fn()]  \"+\" adds fn, called when a second finger touches the screen; \"-\" removes its last "
          "occurrence")
      .Method("OnTouchEnd2FingersEvent", EventAccess(&L::OnTouchEnd2FingersEvent),
          "op [, fn()]  \"+\" adds fn, called when a two-finger drag ends; \"-\" removes its last occurrence");
}

}  // namespace GF::Input
