#pragma once
// The immediate-mode overlay as data. Every frame, what the OnGUI step draws (areas, groups, rows of
// labels, buttons) is recorded with its rectangle, text and look; tests, headless runs and the drawer
// read the records of the last frame. Rectangles are in overlay pixels: from the top-left corner of the
// screen, y growing downwards.
//
// Clicks come from the pointer source, sampled once per frame when the overlay starts drawing: a button
// is clicked when the primary pointer is pressed and then released inside it (in one frame or across
// several), as in the engine.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scenix/asset_types.h"
#include "scenix/color.h"
#include "scenix/texture2d.h"
#include "scenix/vector.h"

namespace scenix {

enum class OverlayElementKind { Area, Group, Row, Label, Button };

struct OverlayElement {
  OverlayElementKind kind;
  Rect rect;
  std::string text;   // a label's text or a button's caption
  std::string style;  // the name of the style it was drawn in
  int fontSize = 0;   // the size the text is drawn at
  Color textColor;
  std::shared_ptr<Texture2D> background;  // drawn behind the element; null for none
  int parent = -1;                        // index of the enclosing area, group or row
};

struct OverlayFrame {
  int frame = -1;                        // the engine frame these records belong to
  std::vector<OverlayElement> elements;  // in drawing order

  // The label texts of each row, rows in drawing order.
  std::vector<std::vector<std::string>> RowTexts() const;
  // The first button with this caption, or null.
  const OverlayElement* FindButton(std::string_view caption) const;
  int Count(OverlayElementKind kind) const;
};

// The primary pointer during one frame, in screen pixels from the bottom-left corner (the input
// source's convention).
struct OverlayPointer {
  bool present = false;  // false: no pointer this frame
  Vector2 position;
  bool pressed = false;   // went down during the frame
  bool released = false;  // went up during the frame
};

class Overlay {
 public:
  using PointerSource = std::function<OverlayPointer()>;

  // Where clicks come from; without a source the overlay sees no pointer.
  static void SetPointerSource(PointerSource source);
  // The records of the last frame that ran: between frames, the one just ended; inside a frame, the
  // one before until this frame's overlay draws. Empty when that frame drew nothing.
  static const OverlayFrame& LastFrame();
  // Forgets the records, the pressed button, the source and the skin's changes.
  static void ResetForTests();
};

}  // namespace scenix
