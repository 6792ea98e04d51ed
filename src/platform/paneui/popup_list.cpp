/*
 * Turns a vector of captions into button rows and a click on a row into a call of onPick with that
 * row's index. SetRows disposes of the previous rows before it builds new ones, so a RowAt pointer
 * taken earlier no longer belongs to the list.
 */
#include "paneui/popup_list.h"

#include <algorithm>

#include "paneui/button.h"

namespace paneui {

void PopupList::SetRows(const std::vector<std::string>& texts, float width, float rowHeight, int visibleRows) {
  for (const auto& row : rows_) row->Dispose();
  rows_.clear();
  // The list owns its rows, so a shared pointer in their listeners would form a cycle.
  const std::weak_ptr<UIObject> self = weak_from_this();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto row = std::make_shared<UIButton>();
    row->name = "row" + std::to_string(i);
    row->text = texts[i];
    row->SetPosition(0, static_cast<float>(i) * rowHeight);
    row->SetSize(width, rowHeight);
    const int index = static_cast<int>(i);
    row->AddClickListener([self, index](const std::shared_ptr<EventContext>&) {
      auto list = std::static_pointer_cast<PopupList>(self.lock());
      if (list && list->onPick) list->onPick(index);
    });
    AddChild(row);
    rows_.push_back(row);
  }
  // With visibleRows 0, 3 texts give a height of 3 rows and 25 texts give 10.
  const int shown = std::min<int>(static_cast<int>(texts.size()), visibleRows > 0 ? visibleRows : kDefaultVisibleRows);
  SetSize(width, static_cast<float>(shown) * rowHeight);
  if (static_cast<int>(texts.size()) > shown && !scrollPane()) EnableScrolling(ScrollDirection::Vertical);
}

std::shared_ptr<UIButton> PopupList::RowAt(int index) const {
  return index >= 0 && index < rowCount() ? rows_[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace paneui
