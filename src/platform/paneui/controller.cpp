/*
 * Holds the selected page and pushes its looks onto the driven objects. A change by index or by
 * name goes through SetSelectedIndex, which stores the old and new index, runs Apply and then
 * tells the listeners, so that they run after the looks were applied. Pages have to be added
 * before SetLook can refer to them.
 */
#include "paneui/controller.h"

#include "paneui/error.h"
#include "paneui/object.h"

namespace paneui {

void Controller::AddPage(std::string pageName) {
  pages_.push_back(std::move(pageName));
  // The first page selects itself; listeners are not told and previous_ stays -1.
  if (selected_ < 0) {
    selected_ = 0;
    Apply();
  }
}

void Controller::SetSelectedIndex(int index) {
  if (index < 0 || index >= pageCount()) {
    throw Error("Controller " + name + ": no page " + std::to_string(index) + " (it has " +
                std::to_string(pageCount()) + ")");
  }
  if (index == selected_) return;
  previous_ = selected_;
  selected_ = index;
  Apply();
  const auto listeners = listeners_;  // a listener may add others
  // Holds the controller through the loop even if a listener drops its last owner.
  const auto self = shared_from_this();
  for (const auto& listener : listeners) listener(self);
}

std::string Controller::selectedPage() const { return selected_ < 0 ? std::string() : pages_[selected_]; }

int Controller::PageIndex(std::string_view pageName) const {
  for (int i = 0; i < pageCount(); ++i) {
    if (pages_[i] == pageName) return i;
  }
  return -1;
}

void Controller::SetSelectedPage(std::string_view pageName) {
  const int index = PageIndex(pageName);
  if (index < 0) throw Error("Controller " + name + ": no page named '" + std::string(pageName) + "'");
  SetSelectedIndex(index);
}

void Controller::AddChangedListener(ChangedListener listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

void Controller::SetLook(const std::shared_ptr<UIObject>& target, int page, PageLook look) {
  if (!target) throw Error("Controller " + name + ": no object to drive");
  if (page < 0 || page >= pageCount()) throw Error("Controller " + name + ": no page " + std::to_string(page));
  // Looks are added, not replaced: two for the same target and page both run, and the later one
  // wins where they overlap.
  driven_.push_back({target, page, look});
  if (page == selected_) Apply();
}

void Controller::Apply() const {
  for (const auto& driven : driven_) {
    if (driven.page != selected_) continue;
    auto target = driven.target.lock();
    // An expired or disposed target is passed over; its entry stays in the list.
    if (!target || target->isDisposed()) continue;
    if (driven.look.visible) target->SetVisible(*driven.look.visible);
    if (driven.look.position) target->SetPosition(driven.look.position->x, driven.look.position->y);
    if (driven.look.color) target->color = *driven.look.color;
  }
}

}  // namespace paneui
