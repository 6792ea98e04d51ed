#pragma once
// The overlay's state across one frame (engine-internal): the records being written, the open layout
// groups, the pointer sampled for the frame, and which button holds the press.

#include <vector>

#include "scenix/gui_layout_tree.h"
#include "scenix/gui_style.h"
#include "scenix/overlay.h"

namespace scenix::detail {

class OverlayRecorder {
 public:
  static OverlayRecorder& Get();

  // Every drawing call starts here: the first one of a frame closes the previous frame's records and
  // samples the pointer.
  void Touch();
  const OverlayFrame& LastFrame();

  // Records a button and answers whether it was clicked this frame.
  bool Button(const Rect& rect, OverlayElement element);
  // Where a GUI rectangle starts: the origin of the innermost open area.
  Vector2 Origin() const;

  void Open(LayoutNode node);
  void Add(LayoutNode leaf);
  // Closes the innermost open node when it is of this kind; logs an error otherwise.
  void Close(OverlayElementKind kind, const char* call);

  void Reset();

  GUISkin skin = GUISkin::BuiltIn();
  Overlay::PointerSource source;

 private:
  void CloseLeftOpen();
  // Makes sure GUILayout calls outside any area have the whole screen as theirs.
  void EnsureArea();
  void Finish(LayoutNode node);

  std::vector<LayoutNode> open_;
  OverlayFrame frame_;
  OverlayPointer pointer_;
  int next_control_ = 0;
  int hot_control_ = 0;  // the button the pointer went down on, 0 for none
};

}  // namespace scenix::detail
