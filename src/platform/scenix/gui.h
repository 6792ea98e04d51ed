#pragma once
// The immediate-mode overlay's drawing calls, made from OnGUI. GUI places a control at a rectangle;
// GUILayout stacks areas, vertical and horizontal groups, labels and flexible space, and works out the
// rectangles when the area ends. What is drawn is recorded (see overlay.h).
//
//   void OnGUI() override {
//     if (scenix::GUI::Button({40, 160, 200, 70}, caption)) Toggle();
//     scenix::GUILayout::BeginArea({40, 240, 600, 400});
//     scenix::GUILayout::BeginVertical(scenix::GUI::skin().box, {scenix::GUILayout::Width(535)});
//     scenix::GUILayout::Label("FPS");
//     scenix::GUILayout::EndVertical();
//     scenix::GUILayout::EndArea();
//   }
//
// Begin and End calls pair up; an End without its Begin logs an error and is ignored, and what is left
// open when the frame's overlay ends is closed with an error. Main thread only.

#include <initializer_list>
#include <string>

#include "scenix/asset_types.h"
#include "scenix/gui_style.h"

namespace scenix {

class GUI {
 public:
  // The skin in use; scripts and components may change its styles (the engine's GUI.skin).
  static GUISkin& skin();
  // True in the frame the button is clicked. Inside an area the rectangle is relative to the area.
  static bool Button(const Rect& position, const std::string& text, const GUIStyle& style);
  static bool Button(const Rect& position, const std::string& text);
};

struct GUILayoutOption {
  enum class Type { Width, Height };
  Type type;
  float value;
};

class GUILayout {
 public:
  using Options = std::initializer_list<GUILayoutOption>;

  static GUILayoutOption Width(float width) { return {GUILayoutOption::Type::Width, width}; }
  static GUILayoutOption Height(float height) { return {GUILayoutOption::Type::Height, height}; }

  static void BeginArea(const Rect& screenRect);
  static void EndArea();
  static void BeginVertical(Options options = {});
  static void BeginVertical(const GUIStyle& style, Options options = {});
  static void EndVertical();
  static void BeginHorizontal(Options options = {});
  static void EndHorizontal();
  // In the skin's label style.
  static void Label(const std::string& text, Options options = {});
  // Takes the room left over in its group.
  static void FlexibleSpace();
};

}  // namespace scenix
