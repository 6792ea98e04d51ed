/*
 * Turns immediate-mode overlay calls into a list of elements per frame and answers button clicks.
 * Drawing calls pass through Touch, which on a new frame number finishes the old records before it
 * samples the pointer. Layout calls build a tree on the open_ stack: Close pops a node into its
 * parent, and a node left without a parent is laid out into the frame's elements.
 */
#include "scenix/overlay_recorder.h"

#include "scenix/engine.h"
#include "scenix/log.h"
#include "scenix/screen.h"
#include "scenix/time.h"

namespace scenix::detail {
namespace {

bool Contains(const Rect& rect, const Vector2& point) {
  // The right and bottom edges are excluded, so buttons that touch do not both claim the shared
  // edge.
  return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y && point.y < rect.y + rect.height;
}

const char* KindName(OverlayElementKind kind) {
  switch (kind) {
    case OverlayElementKind::Area:
      return "Area";
    case OverlayElementKind::Group:
      return "Vertical";
    case OverlayElementKind::Row:
      return "Horizontal";
    default:
      return "Control";
  }
}

}  // namespace

OverlayRecorder& OverlayRecorder::Get() {
  static OverlayRecorder recorder;
  return recorder;
}

void OverlayRecorder::Touch() {
  const int frame = FrameTime::Current().CurrentFrame();
  if (frame == frame_.frame) return;
  // Must run before frame_ is replaced, because leftover groups are laid out into the old frame's
  // elements.
  CloseLeftOpen();
  if (pointer_.released) hot_control_ = 0;  // a release outside every drawn button ends the press
  frame_ = OverlayFrame{frame, {}};
  // Button ids are just the order of calls, so a press held across frames follows the button drawn
  // at the same place in that order.
  next_control_ = 0;
  pointer_ = source ? source() : OverlayPointer{};
}

const OverlayFrame& OverlayRecorder::LastFrame() {
  static const OverlayFrame empty;
  const int frame = FrameTime::Current().CurrentFrame();
  const bool inFrame = Engine::Get().InFrame();
  // Inside a frame that has not drawn yet (an Update, a routine), the last frame is the one before.
  if (frame_.frame != frame && !(inFrame && frame_.frame == frame - 1)) return empty;
  // Once the frame is over nothing else can close the groups; inside it their own End calls may
  // still come.
  if (!inFrame) CloseLeftOpen();
  return frame_;
}

bool OverlayRecorder::Button(const Rect& rect, OverlayElement element) {
  Touch();
  const int id = ++next_control_;
  const Vector2 origin = Origin();
  element.rect = {rect.x + origin.x, rect.y + origin.y, rect.width, rect.height};
  element.parent = -1;
  // Pointer y counts up from the bottom while rectangles count down from the top: at height 600, a
  // pointer y of 590 becomes 10.
  const bool inside =
      pointer_.present &&
      Contains(element.rect, {pointer_.position.x, static_cast<float>(Screen::height()) - pointer_.position.y});
  frame_.elements.push_back(std::move(element));
  // Setting the hot button before testing the release lets a press and release sampled in one
  // frame count as a click.
  if (pointer_.pressed && inside) hot_control_ = id;
  if (!pointer_.released || hot_control_ != id) return false;
  hot_control_ = 0;
  return inside;
}

Vector2 OverlayRecorder::Origin() const {
  Vector2 origin;
  // Nested areas add up: one at (100, 50) holding one at (10, 5) gives (110, 55). Groups and rows
  // add nothing.
  for (const LayoutNode& node : open_) {
    if (node.kind == OverlayElementKind::Area) {
      origin.x += node.areaRect.x;
      origin.y += node.areaRect.y;
    }
  }
  return origin;
}

void OverlayRecorder::EnsureArea() {
  if (!open_.empty()) return;
  LayoutNode screen;
  screen.kind = OverlayElementKind::Area;
  screen.screenArea = true;
  screen.areaRect = {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  open_.push_back(std::move(screen));
}

void OverlayRecorder::Open(LayoutNode node) {
  Touch();
  if (node.kind != OverlayElementKind::Area) EnsureArea();
  open_.push_back(std::move(node));
}

void OverlayRecorder::Add(LayoutNode leaf) {
  Touch();
  EnsureArea();
  open_.back().children.push_back(std::move(leaf));
}

void OverlayRecorder::Close(OverlayElementKind kind, const char* call) {
  // On a new frame this closes last frame's groups first, so a late End call finds no match.
  Touch();
  // The screen's own area (opened for calls outside any area) is not closed by EndArea.
  if (open_.empty() || open_.back().kind != kind || open_.back().screenArea) {
    Log::Error("GUILayout.{0}: no matching Begin{1} is open", call, KindName(kind));
    return;
  }
  LayoutNode node = std::move(open_.back());
  open_.pop_back();
  Finish(std::move(node));
}

void OverlayRecorder::Finish(LayoutNode node) {
  if (open_.empty()) {
    LayOutArea(node, frame_.elements);
  } else {
    open_.back().children.push_back(std::move(node));
  }
}

void OverlayRecorder::CloseLeftOpen() {
  if (open_.empty()) return;
  // The implicit screen area can only sit at the bottom, so screen, group and row count as 2.
  const size_t unclosed = open_.size() - (open_.front().screenArea ? 1 : 0);
  if (unclosed > 0) Log::Error("GUILayout: {0} group(s) left open at the end of the overlay", unclosed);
  // Innermost first, so each child joins its parent before the outermost node is laid out.
  while (!open_.empty()) {
    LayoutNode node = std::move(open_.back());
    open_.pop_back();
    Finish(std::move(node));
  }
}

void OverlayRecorder::Reset() {
  open_.clear();
  frame_ = OverlayFrame{};
  pointer_ = OverlayPointer{};
  next_control_ = 0;
  hot_control_ = 0;
  skin = GUISkin::BuiltIn();
  source = nullptr;
}

}  // namespace scenix::detail
