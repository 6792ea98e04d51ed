#include "scenix/input.h"

#include <stdexcept>
#include <string>

#include "scenix/input_state.h"

namespace scenix {
namespace {

using detail::InputState;

constexpr float kMouseSensitivity = 0.1f;
constexpr float kWheelPerNotch = 0.1f;

const InputState& State() { return InputState::Current(); }

bool ButtonIn(const std::array<bool, detail::kMouseButtons>& set, int button) {
  return button >= 0 && button < detail::kMouseButtons && set[static_cast<size_t>(button)];
}

}  // namespace

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

const Touch& Input::GetTouch(int index) {
  const auto& touches = State().touches;
  if (index < 0 || index >= static_cast<int>(touches.size()))
    throw std::out_of_range("Input.GetTouch: index " + std::to_string(index) + " outside 0.." +
                            std::to_string(static_cast<int>(touches.size()) - 1));
  return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return State().touches; }

Vector3 Input::mousePosition() { return {State().pointer.x, State().pointer.y, 0.0f}; }
Vector2 Input::mouseScrollDelta() { return {0.0f, State().scroll}; }

bool Input::GetMouseButton(int button) { return ButtonIn(State().held, button); }
bool Input::GetMouseButtonDown(int button) { return ButtonIn(State().down, button); }
bool Input::GetMouseButtonUp(int button) { return ButtonIn(State().up, button); }

float Input::GetAxis(std::string_view axisName) {
  if (axisName == "Mouse X") return State().pointerDelta.x * kMouseSensitivity;
  if (axisName == "Mouse Y") return State().pointerDelta.y * kMouseSensitivity;
  if (axisName == "Mouse ScrollWheel") return State().scroll * kWheelPerNotch;
  throw std::invalid_argument("Input Axis " + std::string(axisName) + " is not setup.");
}

bool Input::GetKey(std::string_view name) { return State().keysHeld.contains(name); }
bool Input::GetKeyDown(std::string_view name) { return State().keysDown.contains(name); }
bool Input::GetKeyUp(std::string_view name) { return State().keysUp.contains(name); }
const std::string& Input::inputString() { return State().inputString; }
bool Input::anyKey() { return !State().keysHeld.empty() || State().held[0] || State().held[1] || State().held[2]; }
bool Input::anyKeyDown() { return !State().keysDown.empty() || State().down[0] || State().down[1] || State().down[2]; }

}  // namespace scenix
