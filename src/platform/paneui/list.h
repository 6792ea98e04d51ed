#pragma once
// A list: a component whose children are items made from package items and laid out in a column (top
// to bottom), a row (left to right) or a grid (`columns` per row). Setting numItems makes (or keeps)
// the items, each from the address the item provider gives for its index (defaultItem when there is no
// provider or it gives ""), and hands each to the item renderer to fill. A child whose address is
// unchanged is kept; the rest are disposed.
//
// A virtual list scrolls and makes only the items in view plus kVirtualMargin rows on each side, reusing
// items that leave the view from a pool per address, so its cost follows its view, not numItems. All its
// items take the size of the first one made.
//
// A click on an item selects it (Single: it alone; Multiple: toggles it) and sends "onClickItem" with
// the item and its index (`data`); a button item shows whether it is selected.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "paneui/component.h"

namespace paneui {

class UIList final : public UIComponent {
 public:
  using ItemRenderer = std::function<void(int index, const std::shared_ptr<UIObject>& item)>;
  using ItemProvider = std::function<std::string(int index)>;
  enum class Layout { Column, Row, Grid };
  enum class Selection { None, Single, Multiple };
  static constexpr int kVirtualMargin = 2;

  // The address ("ui://...") of the item each row is made from unless the provider says otherwise.
  std::string defaultItem;
  float lineGap = 0;
  float columnGap = 0;
  ItemRenderer itemRenderer;
  ItemProvider itemProvider;
  Selection selectionMode = Selection::Single;

  Layout layout() const { return layout_; }
  // Grid: `columns` items per row (at least 1).
  void SetLayout(Layout layout, int columns = 1);
  int columns() const { return columns_; }

  int numItems() const { return count_; }
  // Raises paneui::Error for a negative count or an address that names no item.
  void SetNumItems(int count);
  // Scrolls (vertically for a column or grid, sideways for a row) and makes only what is in view.
  void SetVirtual();
  bool isVirtual() const { return virtual_; }
  // Items made for the list (shown and pooled): what a virtual list costs.
  int madeItems() const { return made_; }

  // The item shown for an index, or null (a virtual list shows only some).
  std::shared_ptr<UIObject> ItemAt(int index) const;
  int IndexOf(const UIObject& item) const;
  void ScrollToView(int index);

  int selectedIndex() const { return selection_.empty() ? -1 : selection_.front(); }
  void SetSelectedIndex(int index);
  const std::vector<int>& selection() const { return selection_; }
  void AddSelection(int index);
  void RemoveSelection(int index);
  void ClearSelection();

  void LayOut() override;

 protected:
  void HandleEvent(EventContext& context) override;

 private:
  struct Shown {
    int index;
    std::string url;
    std::shared_ptr<UIObject> object;
  };
  std::string UrlFor(int index) const;
  std::shared_ptr<UIObject> Make(const std::string& url);
  std::shared_ptr<UIObject> FromPool(const std::string& url);
  void Place(UIObject& item, int index) const;
  void Render(const Shown& shown);
  void ShowSelection(const Shown& shown) const;
  void RebuildAll(int count);
  void RefreshView(bool rerender);
  scenix::Vector2 ItemStep() const;
  int RowOf(int index) const { return layout_ == Layout::Grid ? index / columns_ : index; }

  Layout layout_ = Layout::Column;
  int columns_ = 1;
  int count_ = 0;
  bool virtual_ = false;
  int made_ = 0;
  scenix::Vector2 itemSize_;  // a virtual list's item size, from the first item made
  std::vector<Shown> shown_;  // by index
  std::map<std::string, std::vector<std::shared_ptr<UIObject>>> pool_;
  std::vector<int> selection_;
};

}  // namespace paneui
