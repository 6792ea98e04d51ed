/*
 * Turns the immediate-mode calls into work for the shared OverlayRecorder. A button already has
 * its rectangle, so it goes to the recorder as a finished element, and the recorder's answer is
 * the click result. Layout calls instead hand over LayoutNode values: Begin calls open a node, End
 * calls close one of the matching kind, and labels and spaces are added as leaves. No rectangles
 * are computed here.
 */
#include "scenix/gui.h"

#include "scenix/overlay_recorder.h"

namespace scenix {
namespace {

using detail::LayoutNode;
using detail::OverlayRecorder;

// A dimension without an option keeps the node's default of -1, meaning it is sized from content.
// If the same option appears twice, the last one wins.
LayoutNode Node(OverlayElementKind kind, const GUIStyle& style, GUILayout::Options options) {
  LayoutNode node;
  node.kind = kind;
  node.style = style;
  for (const GUILayoutOption& option : options) {
    (option.type == GUILayoutOption::Type::Width ? node.fixedWidth : node.fixedHeight) = option.value;
  }
  return node;
}

}  // namespace

GUISkin& GUI::skin() { return OverlayRecorder::Get().skin; }

// Style values are copied into the element now, so later changes to the style do not affect the
// colours or font size it carries.
bool GUI::Button(const Rect& position, const std::string& text, const GUIStyle& style) {
  OverlayElement element{
      OverlayElementKind::Button, position, text, style.name, style.EffectiveFontSize(), style.normal.textColor,
      style.normal.background};
  return OverlayRecorder::Get().Button(position, std::move(element));
}

bool GUI::Button(const Rect& position, const std::string& text) { return Button(position, text, skin().button); }

void GUILayout::BeginArea(const Rect& screenRect) {
  LayoutNode area;
  area.kind = OverlayElementKind::Area;
  area.areaRect = screenRect;
  OverlayRecorder::Get().Open(std::move(area));
}

void GUILayout::EndArea() { OverlayRecorder::Get().Close(OverlayElementKind::Area, "EndArea"); }

// A default GUIStyle has zero padding and margin, so an unstyled group adds no space of its own
// around its children.
void GUILayout::BeginVertical(Options options) { BeginVertical(GUIStyle{}, options); }

void GUILayout::BeginVertical(const GUIStyle& style, Options options) {
  OverlayRecorder::Get().Open(Node(OverlayElementKind::Group, style, options));
}

void GUILayout::EndVertical() { OverlayRecorder::Get().Close(OverlayElementKind::Group, "EndVertical"); }

void GUILayout::BeginHorizontal(Options options) {
  OverlayRecorder::Get().Open(Node(OverlayElementKind::Row, GUIStyle{}, options));
}

void GUILayout::EndHorizontal() { OverlayRecorder::Get().Close(OverlayElementKind::Row, "EndHorizontal"); }

void GUILayout::Label(const std::string& text, Options options) {
  LayoutNode label = Node(OverlayElementKind::Label, GUI::skin().label, options);
  label.text = text;
  OverlayRecorder::Get().Add(std::move(label));
}

// The node borrows the Label kind, so layout code must test flexibleSpace before kind, as Measure
// and Emit do. Its default style has no margins, leaving the gap on each side to the neighbour's
// margin.
void GUILayout::FlexibleSpace() {
  LayoutNode space;
  space.kind = OverlayElementKind::Label;
  space.flexibleSpace = true;
  OverlayRecorder::Get().Add(std::move(space));
}

}  // namespace scenix
