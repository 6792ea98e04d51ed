#pragma once
// A popup menu: items with a caption and a function each, shown as a popup list at a root point or
// under a widget. A click on an enabled item closes the menu and then calls the item's function; a touch
// outside the menu closes it with no call. `onClosed` runs whenever it closes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "paneui/object.h"

namespace paneui {

class PopupList;

class PopupMenu : public std::enable_shared_from_this<PopupMenu> {
 public:
  using Callback = std::function<void()>;

  float width = 200;
  float rowHeight = 40;
  int visibleItemCount = 0;  // 0: PopupList::kDefaultVisibleRows
  Callback onClosed;

  PopupMenu();

  // The item's index.
  int AddItem(std::string caption, Callback callback);
  // Raise paneui::Error for an index the menu does not have.
  void SetItemText(int index, std::string caption);
  void SetItemEnabled(int index, bool enabled);
  bool IsItemEnabled(int index) const;
  void RemoveItem(int index);
  void ClearItems();
  int itemCount() const { return static_cast<int>(items_.size()); }

  void ShowAt(float x, float y);
  // Under `target`; a null target shows it at the root's top left.
  void Show(const std::shared_ptr<UIObject>& target);
  void Hide();
  bool isShown() const;
  // The panel the menu is shown in (its rows are built when it is shown).
  const std::shared_ptr<PopupList>& list() const { return list_; }

 private:
  struct Item {
    std::string caption;
    Callback callback;
    bool enabled = true;
  };
  std::size_t Checked(int index) const;
  void Build();
  void Pick(int index);
  std::function<void()> ClosedHook();

  std::vector<Item> items_;
  std::shared_ptr<PopupList> list_;
};

}  // namespace paneui
