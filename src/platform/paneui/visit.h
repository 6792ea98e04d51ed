#pragma once
// The walk a UI drawing pass makes: every visible object below a component, back to front (a parent
// before its children, siblings in draw order), with its top left corner in root coordinates. Hidden
// objects are skipped with everything inside them, and so are disposed ones. The toolkit draws nothing
// itself; the drawer turns what it is handed into pixels.

#include <functional>

#include "paneui/component.h"
#include "scenix/vector.h"

namespace paneui {

using DrawVisitor = std::function<void(const UIObject& object, scenix::Vector2 rootPosition)>;

// `root` itself is not visited; its children are, at `origin` plus their positions.
void VisitInDrawOrder(const UIComponent& root, const DrawVisitor& visit, scenix::Vector2 origin = {0, 0});

}  // namespace paneui
