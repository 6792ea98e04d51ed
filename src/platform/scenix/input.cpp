#include "scenix/input.h"

#include <stdexcept>
#include <string>

#include "scenix/input_state.h"

namespace scenix {
namespace {

using detail::InputState;

constexpr float kMouseSensitivity = 0.1f;
constexpr float kWheelPerNotch = 0.1f;

const InputState& InputStateNow() { return InputState::Current(); }

// A button outside 0..2 reads as false instead of failing; the range tests must stay ahead of the
// array access.
bool ButtonIn(const std::array<bool, detail::kMouseButtons>& set, int button) {
  return button >= 0 && button < detail::kMouseButtons && set[static_cast<size_t>(button)];
}

}  // namespace

int Input::touchCount() { return static_cast<int>(InputStateNow().touches.size()); }

const Touch& Input::GetTouch(int index) {
  const auto& touches = InputStateNow().touches;
  if (index < 0 || index >= static_cast<int>(touches.size()))
    throw std::out_of_range("Input.GetTouch: index " + std::to_string(index) + " outside 0.." +
                            std::to_string(static_cast<int>(touches.size()) - 1));
  return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return InputStateNow().touches; }

Vector3 Input::mousePosition() { return {InputStateNow().pointer.x, InputStateNow().pointer.y, 0.0f}; }
Vector2 Input::mouseScrollDelta() { return {0.0f, InputStateNow().scroll}; }

bool Input::GetMouseButton(int button) { return ButtonIn(InputStateNow().held, button); }
bool Input::GetMouseButtonDown(int button) { return ButtonIn(InputStateNow().down, button); }
bool Input::GetMouseButtonUp(int button) { return ButtonIn(InputStateNow().up, button); }

float Input::GetAxis(std::string_view axisName) {
  if (axisName == "Mouse X") return InputStateNow().pointerDelta.x * kMouseSensitivity;
  if (axisName == "Mouse Y") return InputStateNow().pointerDelta.y * kMouseSensitivity;
  if (axisName == "Mouse ScrollWheel") return InputStateNow().scroll * kWheelPerNotch;
  throw std::invalid_argument("Input Axis " + std::string(axisName) + " is not setup.");
}

bool Input::GetKey(std::string_view name) { return InputStateNow().keysHeld.contains(name); }
bool Input::GetKeyDown(std::string_view name) { return InputStateNow().keysDown.contains(name); }
bool Input::GetKeyUp(std::string_view name) { return InputStateNow().keysUp.contains(name); }
const std::string& Input::inputString() { return InputStateNow().inputString; }
bool Input::anyKey() {
  const detail::InputState& state = InputStateNow();
  return !state.keysHeld.empty() || state.held[0] || state.held[1] || state.held[2];
}
bool Input::anyKeyDown() {
  const detail::InputState& state = InputStateNow();
  return !state.keysDown.empty() || state.down[0] || state.down[1] || state.down[2];
}

}  // namespace scenix
