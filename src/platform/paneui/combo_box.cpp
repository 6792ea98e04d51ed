/*
 * Keeps a selected index, the text shown for it and a popup list in step. SetItems and
 * SetSelectedIndex write the index and the text together, while ValueAt looks values up from the
 * index on demand. The list is made by the first Open that needs it and refilled by later ones; a
 * picked row comes back through a callback to Pick, which is where the change event is sent.
 */
#include "paneui/combo_box.h"

#include "paneui/button.h"
#include "paneui/error.h"
#include "paneui/popup_list.h"
#include "paneui/popups.h"

namespace paneui {

void UIComboBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // With index 4 and three new items the selection falls to 0. It also becomes 0 from -1, so a
  // non-empty list ends up with a selection.
  if (selected_ >= static_cast<int>(items_.size()) || selected_ < 0) selected_ = items_.empty() ? -1 : 0;
  text = selected_ >= 0 ? items_[static_cast<std::size_t>(selected_)] : std::string();
  if (isOpen()) Close();
}

void UIComboBox::SetValues(std::vector<std::string> values) { values_ = std::move(values); }

void UIComboBox::SetSelectedIndex(int index) {
  if (index < -1 || index >= static_cast<int>(items_.size())) {
    throw Error("UIComboBox: the index " + std::to_string(index) + " is not one of the " +
                std::to_string(items_.size()) + " items");
  }
  selected_ = index;
  text = index >= 0 ? items_[static_cast<std::size_t>(index)] : std::string();
}

std::string UIComboBox::ValueAt(int index) const {
  if (index < 0 || index >= static_cast<int>(items_.size())) return "";
  const auto at = static_cast<std::size_t>(index);
  // Three items with two values give "" for index 2: an item's own text stands in only when there
  // are no values at all.
  return values_.empty() ? items_[at] : at < values_.size() ? values_[at] : std::string();
}

std::string UIComboBox::value() const { return ValueAt(selected_); }

void UIComboBox::SetValue(const std::string& value) {
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    if (ValueAt(i) == value) {
      SetSelectedIndex(i);
      return;
    }
  }
  SetSelectedIndex(-1);
}

bool UIComboBox::isOpen() const { return list_ && Popups::inst().IsShown(*list_); }

void UIComboBox::Open() {
  if (isOpen() || items_.empty()) return;
  if (!list_) list_ = std::make_shared<PopupList>();
  list_->name = name + ".list";
  list_->SetRows(items_, width(), height() > 0 ? height() : 40, visibleItemCount);
  if (auto row = list_->RowAt(selected_)) row->SetSelected(true);
  // The combo owns the list and the list holds this callback, so a shared pointer here would keep
  // both alive in a cycle.
  const std::weak_ptr<UIObject> self = weak_from_this();
  list_->onPick = [self](int index) {
    if (auto combo = std::static_pointer_cast<UIComboBox>(self.lock())) combo->Pick(index);
  };
  Popups::inst().ShowUnder(list_, shared_from_this(), nullptr);
}

void UIComboBox::Close() {
  if (list_) Popups::inst().Hide(*list_);
}

void UIComboBox::Pick(int index) {
  // Closing comes first, so a change listener runs with the list already told to hide and may open
  // it again.
  Close();
  if (index == selected_ || index < 0 || index >= static_cast<int>(items_.size())) return;
  SetSelectedIndex(index);
  auto changed = std::make_shared<EventContext>(shared_from_this(), std::string(events::kChanged));
  changed->data = value();
  Dispatch(changed);
}

void UIComboBox::HandleEvent(EventContext& context) {
  UIComponent::HandleEvent(context);
  if (context.type() != events::kClick || !enabled()) return;
  if (isOpen()) {
    Close();
  } else {
    Open();
  }
}

void UIComboBox::Dispose() {
  Close();
  if (list_) list_->Dispose();
  list_.reset();
  UIComponent::Dispose();
}

}  // namespace paneui
