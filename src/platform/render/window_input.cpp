/*
 * Turns SDL events into calls on scenix::InputSource. Post is the entry point: it flips mouse
 * points to bottom-left coordinates, then routes left-button events through Press, Drag and
 * Release. Those three share down_, second_ and anchor_, which live from press to release. The
 * modifier keys are sampled once, at the press, so letting go of Ctrl halfway through a drag does
 * not lift the second finger.
 */
#include "render/window_input.h"

#include <SDL.h>

#include "scenix/input_source.h"
#include "scenix/asset_types.h"

namespace render {
namespace {

constexpr int kFirstFinger = 0;
constexpr int kSecondFinger = 1;

bool ModifierHeld() { return (SDL_GetModState() & (KMOD_CTRL | KMOD_SHIFT | KMOD_ALT)) != 0; }

}  // namespace

std::string KeyName(int sdlKeycode) {
  std::string name = SDL_GetKeyName(static_cast<SDL_Keycode>(sdlKeycode));
  return scenix::ToLowerAscii(name);
}

scenix::Vector2 WindowInput::ToScreen(int x, int y, int windowHeight) const {
  // The -1 maps the rows onto 0..windowHeight-1: in a window 600 high, y 0 becomes 599 and y 599
  // becomes 0.
  return {static_cast<float>(x), static_cast<float>(windowHeight - 1 - y)};
}

void WindowInput::Press(scenix::Vector2 point, bool twoFingers) {
  down_ = true;
  second_ = twoFingers;
  anchor_ = point;
  scenix::InputSource::TouchDown(kFirstFinger, point);
  // Both fingers start a little apart so the first move already has a distance and an angle to change.
  if (second_) scenix::InputSource::TouchDown(kSecondFinger, {point.x - 40.0f, point.y});
}

void WindowInput::Drag(scenix::Vector2 point) {
  scenix::InputSource::TouchMove(kFirstFinger, point);
  if (second_) {
    // A reflection through anchor_, shifted by the same 40 as in Press so an unmoved pointer
    // leaves the finger where it landed. With the anchor at (100, 100), dragging to (110, 100)
    // puts the second finger at (50, 100), and the gap grows from 40 to 60.
    const scenix::Vector2 mirrored{2.0f * anchor_.x - point.x - 40.0f, 2.0f * anchor_.y - point.y};
    scenix::InputSource::TouchMove(kSecondFinger, mirrored);
  }
}

void WindowInput::Release() {
  // Mirrors Press: the second finger is lifted only if it was put down, so second_ must be read
  // before it is cleared.
  if (second_) scenix::InputSource::TouchUp(kSecondFinger);
  scenix::InputSource::TouchUp(kFirstFinger);
  down_ = false;
  second_ = false;
}

void WindowInput::Post(const SDL_Event& event, int windowHeight) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && !down_) {
        Press(ToScreen(event.button.x, event.button.y, windowHeight), ModifierHeld());
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && down_) Release();
      break;
    case SDL_MOUSEMOTION: {
      const scenix::Vector2 point = ToScreen(event.motion.x, event.motion.y, windowHeight);
      if (down_) {
        Drag(point);
      } else {
        scenix::InputSource::MouseMove(point);
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      scenix::InputSource::Scroll(event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat of a held key is dropped, so holding it gives a single KeyDown.
      if (event.key.repeat != 0) break;
      std::string name = KeyName(event.key.keysym.sym);
      if (name.empty()) break;
      if (event.type == SDL_KEYDOWN) {
        scenix::InputSource::KeyDown(std::move(name));
      } else {
        scenix::InputSource::KeyUp(std::move(name));
      }
      break;
    }
    case SDL_TEXTINPUT:  // typed characters and what an input method composed
      scenix::InputSource::Text(event.text.text);
      break;
    default:
      break;
  }
}

}  // namespace render
