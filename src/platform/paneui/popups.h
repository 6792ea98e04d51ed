#pragma once
// Popups: panels shown over everything else on the root (a combo box's choices, a popup menu). A popup
// is placed at a root point or under a widget and moved to stay inside the root (above the widget when
// there is no room below it). A touch that begins outside every shown popup closes them; the touch then
// goes on to whatever it began on. A touch on the widget that opened a popup leaves that popup to the
// widget (a combo box closes its list itself, so the tap does not close and open it again). A popup
// whose opener left the screen (disposed, hidden, or taken off the root with its window) closes at the
// toolkit's next update.

#include <functional>
#include <memory>
#include <vector>

#include "scenix/vector.h"

namespace paneui {

class UIObject;
class UIRoot;

class Popups {
 public:
  // Popups are drawn and hit above every sorting order that a game uses.
  static constexpr int kSortingOrder = 1 << 24;

  // The stage's popups.
  static Popups& inst();

  // Shows `popup` (again: moved there) with its top left at a root point; `opener` (may be null) is the
  // widget that opened it; `closed` runs when it closes.
  void ShowAt(const std::shared_ptr<UIObject>& popup, scenix::Vector2 at, const std::shared_ptr<UIObject>& opener,
              std::function<void()> closed);
  // Right under `target`, its left edges lined up (above it when the root has no room below).
  void ShowUnder(const std::shared_ptr<UIObject>& popup, const std::shared_ptr<UIObject>& target,
                 std::function<void()> closed);
  // Takes it off the root and runs its `closed`; nothing for a popup not shown.
  void Hide(const UIObject& popup);
  void HideAll();
  bool IsShown(const UIObject& popup) const;

  // A touch begins at a root point (the stage calls it before handing the touch to the widgets).
  void TouchBegan(const UIRoot& root, scenix::Vector2 point);
  // Closes the popups whose opener no longer shows (the stage calls it once an update).
  void CloseOrphans(const UIRoot& root);

 private:
  struct Shown {
    std::shared_ptr<UIObject> popup;
    std::weak_ptr<UIObject> opener;
    bool hasOpener;
    std::function<void()> closed;
  };
  void Place(UIObject& popup, scenix::Vector2 at) const;

  std::vector<Shown> shown_;
};

}  // namespace paneui
