/*
 * Gives each event its name by using the enum value as an index, so the table must follow the
 * enum's order.
 */
#include "gesture/gesture_event.h"

namespace gesture {
namespace {

constexpr std::array<std::string_view, kGestureEventCount> kNames = {
    "TouchStart",      "TouchDown",     "TouchUp",           "Cancel",           "SimpleTap",
    "DoubleTap",       "LongTapStart",  "LongTap",           "LongTapEnd",       "DragStart",
    "Drag",            "DragEnd",       "SwipeStart",        "Swipe",            "SwipeEnd",
    "TouchStart2Fingers", "Cancel2Fingers", "Pinch",         "PinchIn",          "PinchOut",
    "PinchEnd",        "DragEnd2Fingers", "SwipeStart2Fingers", "Swipe2Fingers", "SwipeEnd2Fingers",
    "OverUIElement",   "UIElementTouchUp"};

// Fails when an event is inserted before the last one without raising the count. Swapped or
// missing names still compile.
static_assert(static_cast<int>(GestureEvent::UIElementTouchUp) + 1 == kGestureEventCount);

}  // namespace

std::string_view GestureEventName(GestureEvent event) { return kNames[static_cast<size_t>(event)]; }

}  // namespace gesture
