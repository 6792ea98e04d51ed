#pragma once
// The walk a UI drawing pass makes: every visible object below a component, back to front (a parent
// before its children, siblings in draw order), with its top left corner in root coordinates and the
// rectangle it is clipped to (the intersection of its clipping parents'). Hidden objects are skipped
// with everything inside them, and so are disposed ones and objects wholly outside their clip. A scaled
// object comes with the scale it is drawn at (its own times its parents'), its corner where the scale
// puts it. The toolkit draws nothing itself; the drawer turns what it is handed into pixels.

#include <functional>
#include <limits>

#include "paneui/component.h"
#include "scenix/vector.h"

namespace paneui {

struct ClipRect {
  float left = -std::numeric_limits<float>::infinity();
  float top = -std::numeric_limits<float>::infinity();
  float right = std::numeric_limits<float>::infinity();
  float bottom = std::numeric_limits<float>::infinity();
  bool IsUnbounded() const { return right == std::numeric_limits<float>::infinity(); }
  ClipRect Intersect(const ClipRect& other) const;
  bool Overlaps(float x, float y, float width, float height) const;
};

using DrawVisitor = std::function<void(const UIObject& object, scenix::Vector2 rootPosition, const ClipRect& clip,
                                        scenix::Vector2 scale)>;

// `root` itself is not visited; its children are, at `origin` plus their positions, `scale` times theirs.
void VisitInDrawOrder(const UIComponent& root, const DrawVisitor& visit, scenix::Vector2 origin = {0, 0},
                      const ClipRect& clip = {}, scenix::Vector2 scale = {1, 1});

}  // namespace paneui
