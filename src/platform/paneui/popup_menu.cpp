/*
 * Keeps the menu's items and mirrors them into a list panel that Popups puts on the root. Build
 * copies captions and enabled flags into rows before each showing, and an edit repeats it only
 * while the menu is shown. A click travels from the row through the list's onPick to Pick, which
 * hides the menu before it runs the item's callback. Whether the menu is shown is asked of Popups,
 * not stored here.
 */
#include "paneui/popup_menu.h"

#include "paneui/button.h"
#include "paneui/error.h"
#include "paneui/popup_list.h"
#include "paneui/popups.h"

namespace paneui {

PopupMenu::PopupMenu() : list_(std::make_shared<PopupList>()) { list_->name = "PopupMenu"; }

// Throws before the caller has touched items_, so a bad index changes nothing.
std::size_t PopupMenu::Checked(int index) const {
  if (index < 0 || index >= itemCount()) {
    throw Error("PopupMenu: the index " + std::to_string(index) + " is not one of the " + std::to_string(itemCount()) +
                " items");
  }
  return static_cast<std::size_t>(index);
}

int PopupMenu::AddItem(std::string caption, Callback callback) {
  items_.push_back({std::move(caption), std::move(callback)});
  if (isShown()) Build();
  return itemCount() - 1;
}

void PopupMenu::SetItemText(int index, std::string caption) {
  items_[Checked(index)].caption = std::move(caption);
  if (isShown()) Build();
}

void PopupMenu::SetItemEnabled(int index, bool enabled) {
  items_[Checked(index)].enabled = enabled;
  if (isShown()) Build();
}

bool PopupMenu::IsItemEnabled(int index) const { return items_[Checked(index)].enabled; }

void PopupMenu::RemoveItem(int index) {
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(Checked(index)));
  if (isShown()) Build();
}

void PopupMenu::ClearItems() {
  items_.clear();
  if (isShown()) Build();
}

void PopupMenu::Build() {
  std::vector<std::string> captions;
  captions.reserve(items_.size());
  for (const auto& item : items_) captions.push_back(item.caption);
  list_->SetRows(captions, width, rowHeight, visibleItemCount);
  for (int i = 0; i < itemCount(); ++i) list_->RowAt(i)->SetEnabled(items_[static_cast<std::size_t>(i)].enabled);
  // The menu owns the list, so the list refers back weakly. The menu must itself be held by a
  // shared_ptr, or this pointer is empty and clicks do nothing.
  const std::weak_ptr<PopupMenu> self = weak_from_this();
  list_->onPick = [self](int index) {
    if (auto menu = self.lock()) menu->Pick(index);
  };
}

std::function<void()> PopupMenu::ClosedHook() {
  // Popups keeps the hook while the popup is shown, and the hook must not keep the menu alive.
  const std::weak_ptr<PopupMenu> self = weak_from_this();
  return [self] {
    auto menu = self.lock();
    if (menu && menu->onClosed) menu->onClosed();
  };
}

void PopupMenu::ShowAt(float x, float y) {
  // The rows come first because placing the popup reads the list's size.
  Build();
  Popups::inst().ShowAt(list_, {x, y}, nullptr, ClosedHook());
}

void PopupMenu::Show(const std::shared_ptr<UIObject>& target) {
  Build();
  Popups::inst().ShowUnder(list_, target, ClosedHook());
}

void PopupMenu::Hide() { Popups::inst().Hide(*list_); }

bool PopupMenu::isShown() const { return Popups::inst().IsShown(*list_); }

void PopupMenu::Pick(int index) {
  if (index < 0 || index >= itemCount()) return;
  Callback callback = items_[static_cast<std::size_t>(index)].callback;  // the callback may change the items
  // Hiding runs onClosed, so that comes before the item's own callback.
  Hide();
  if (callback) callback();
}

}  // namespace paneui
