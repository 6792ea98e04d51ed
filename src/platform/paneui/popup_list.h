#pragma once
// The panel of a combo box's choices and of a popup menu's items: a column of button rows of one size,
// top to bottom, that scrolls when it holds more than `visibleRows`. A click on an enabled row calls
// `onPick` with the row's index.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "paneui/component.h"

namespace paneui {

class UIButton;

class PopupList final : public UIComponent {
 public:
  static constexpr int kDefaultVisibleRows = 10;

  std::function<void(int index)> onPick;

  // Makes one row per text; `visibleRows` of 0 or less means kDefaultVisibleRows.
  void SetRows(const std::vector<std::string>& texts, float width, float rowHeight, int visibleRows);
  int rowCount() const { return static_cast<int>(rows_.size()); }
  // Null for an index it does not have.
  std::shared_ptr<UIButton> RowAt(int index) const;

 private:
  std::vector<std::shared_ptr<UIButton>> rows_;
};

}  // namespace paneui
