/*
 * Tracks the popups on the root and closes them on request, on a touch elsewhere or when their
 * opener goes away. Both ways of showing end in ShowAt, and closing goes through Hide, which drops
 * the entry before it runs the closed function. TouchBegan and CloseOrphans first gather what must
 * close and then hide it.
 */
#include "paneui/popups.h"

#include <algorithm>
#include <utility>

#include "paneui/root.h"
#include "paneui/stage.h"

namespace paneui {

Popups& Popups::inst() { return Stage::inst().popups(); }

void Popups::Place(UIObject& popup, scenix::Vector2 at) const {
  const auto& root = *UIRoot::inst();
  // On a root 800 wide, a popup 200 wide asked for at 700 lands at 600. For a popup wider than the
  // root the inner max keeps the upper bound at 0, since clamp needs low <= high.
  const float x = std::clamp(at.x, 0.0f, std::max(0.0f, root.width() - popup.width()));
  const float y = std::clamp(at.y, 0.0f, std::max(0.0f, root.height() - popup.height()));
  popup.SetPosition(x, y);
}

void Popups::ShowAt(const std::shared_ptr<UIObject>& popup, scenix::Vector2 at,
                    const std::shared_ptr<UIObject>& opener, std::function<void()> closed) {
  if (!popup) return;
  auto it = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.popup == popup; });
  if (it == shown_.end()) {
    shown_.push_back({popup, opener, opener != nullptr, std::move(closed)});
  } else {
    // Showing a popup again replaces its closed function without running the old one.
    it->opener = opener;
    it->hasOpener = opener != nullptr;
    it->closed = std::move(closed);
  }
  Place(*popup, at);
  popup->SetSortingOrder(kSortingOrder);
  UIRoot::inst()->AddChild(popup);
}

void Popups::ShowUnder(const std::shared_ptr<UIObject>& popup, const std::shared_ptr<UIObject>& target,
                       std::function<void()> closed) {
  if (!popup) return;
  if (!target) {
    ShowAt(popup, {0, 0}, nullptr, std::move(closed));
    return;
  }
  const scenix::Vector2 topLeft = target->LocalToRoot({0, 0});
  float y = topLeft.y + target->height();
  // Goes above only if it fits there. With a root 600 high, a target at 500 that is 40 high and a
  // popup of 200, 740 exceeds 600 and y becomes 300.
  if (y + popup->height() > UIRoot::inst()->height() && topLeft.y - popup->height() >= 0) {
    y = topLeft.y - popup->height();
  }
  ShowAt(popup, {topLeft.x, y}, target, std::move(closed));
}

void Popups::Hide(const UIObject& popup) {
  auto it = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.popup.get() == &popup; });
  if (it == shown_.end()) return;
  // The entry leaves shown_ first because closed may show or hide popups, and it must already find
  // this one gone. The local copy keeps the popup alive meanwhile.
  Shown gone = std::move(*it);
  shown_.erase(it);
  gone.popup->RemoveFromParent();
  if (gone.closed) gone.closed();
}

void Popups::HideAll() {
  while (!shown_.empty()) Hide(*shown_.back().popup);
}

bool Popups::IsShown(const UIObject& popup) const {
  return std::any_of(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.popup.get() == &popup; });
}

void Popups::TouchBegan(const UIRoot& root, scenix::Vector2 point) {
  if (shown_.empty()) return;
  const auto under = root.HitTest(point);
  std::vector<const UIObject*> closing;
  for (const auto& shown : shown_) {
    auto opener = shown.opener.lock();
    // A touch that hits nothing holds no popup, so all of them close.
    const bool held = under && (shown.popup->Contains(under.get()) || (opener && opener->Contains(under.get())));
    if (!held) closing.push_back(shown.popup.get());
  }
  // Hide erases from shown_, which would invalidate the loop above.
  for (const UIObject* popup : closing) Hide(*popup);
}

void Popups::CloseOrphans(const UIRoot& root) {
  if (shown_.empty()) return;
  const auto showing = [&](const UIObject* object) {
    for (; object; object = object->parent().get()) {
      if (object == &root) return true;
      if (!object->visible() || object->isDisposing()) return false;
    }
    return false;
  };
  std::vector<const UIObject*> closing;
  for (const auto& shown : shown_) {
    // hasOpener tells an opener that has been destroyed from one never given; both lock to null,
    // but only the first closes the popup.
    if (shown.hasOpener && !showing(shown.opener.lock().get())) closing.push_back(shown.popup.get());
  }
  for (const UIObject* popup : closing) Hide(*popup);
}

}  // namespace paneui
