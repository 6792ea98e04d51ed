/*
 * Makes, places and recycles the list's items and tracks which indices are selected. A plain list
 * fills shown_ for the full count in RebuildAll; a virtual one holds only a window of rows there,
 * which RefreshView updates, and parks the rest in pool_. Both paths get addresses from UrlFor,
 * positions from Place and contents from Render. The selection stores indices, not objects, so it
 * outlives the items it refers to. Clicks arrive through HandleEvent, which updates the selection
 * before announcing the item.
 */
#include "paneui/list.h"

#include <algorithm>
#include <cmath>

#include "paneui/button.h"
#include "paneui/error.h"
#include "paneui/package.h"
#include "paneui/stage.h"

namespace paneui {

// A column count below 1 is raised to 1 because RowOf and the column arithmetic divide by it. The
// other layouts use 1, so that row and index coincide in RefreshView.
void UIList::SetLayout(Layout layout, int columns) {
  layout_ = layout;
  columns_ = layout == Layout::Grid ? std::max(1, columns) : 1;
  if (virtual_) {
    EnableScrolling(layout == Layout::Row ? ScrollDirection::Horizontal : ScrollDirection::Vertical);
    RefreshView(false);
  } else {
    for (const auto& shown : shown_) Place(*shown.object, shown.index);
  }
}

std::string UIList::UrlFor(int index) const {
  std::string url = itemProvider ? itemProvider(index) : std::string();
  return url.empty() ? defaultItem : url;
}

// Throws before made_ is raised, so a failed attempt is not counted. itemSize_ is taken only while
// both its axes are still zero; later items of other sizes do not change it.
std::shared_ptr<UIObject> UIList::Make(const std::string& url) {
  auto object = UIPackage::CreateObjectFromURL(url);
  if (!object) throw Error("UIList: no item at '" + url + "'");
  ++made_;
  if (itemSize_.x <= 0 && itemSize_.y <= 0) itemSize_ = {object->width(), object->height()};
  return object;
}

std::shared_ptr<UIObject> UIList::FromPool(const std::string& url) {
  auto& pooled = pool_[url];
  if (pooled.empty()) return Make(url);
  auto object = std::move(pooled.back());
  pooled.pop_back();
  return object;
}

scenix::Vector2 UIList::ItemStep() const { return {itemSize_.x + columnGap, itemSize_.y + lineGap}; }

void UIList::Place(UIObject& item, int index) const {
  // These items sit in equal cells, so the position follows from the index alone: in a grid with 3
  // columns and a step of 50 by 40, index 7 is column 1, row 2, at (50, 80). A plain grid takes
  // its cell from the first shown item.
  if (virtual_ || layout_ == Layout::Grid) {
    const auto step = virtual_ ? ItemStep()
                               : scenix::Vector2{shown_.front().object->width() + columnGap,
                                                 shown_.front().object->height() + lineGap};
    const int row = RowOf(index);
    const int column = layout_ == Layout::Grid ? index % columns_ : 0;
    if (layout_ == Layout::Row) {
      item.SetPosition(static_cast<float>(index) * step.x, 0);
    } else {
      item.SetPosition(static_cast<float>(column) * step.x, static_cast<float>(row) * step.y);
    }
    return;
  }
  // A column or row of items of their own sizes: after the one before.
  float at = 0;
  // Reads the neighbour's current position, so items must be placed in ascending order. In a
  // column, an item at y 0 with height 40 and a lineGap of 10 puts the next at 50.
  if (index > 0) {
    const auto& before = *shown_[static_cast<std::size_t>(index - 1)].object;
    at = layout_ == Layout::Row ? before.x() + before.width() + columnGap : before.y() + before.height() + lineGap;
  }
  if (layout_ == Layout::Row) {
    item.SetPosition(at, 0);
  } else {
    item.SetPosition(0, at);
  }
}

void UIList::ShowSelection(const Shown& shown) const {
  auto* button = dynamic_cast<UIButton*>(shown.object.get());
  if (!button || button->mode == UIButton::Mode::Radio) return;
  button->SetSelected(std::find(selection_.begin(), selection_.end(), shown.index) != selection_.end());
}

void UIList::Render(const Shown& shown) {
  ShowSelection(shown);
  if (itemRenderer) itemRenderer(shown.index, shown.object);
}

void UIList::SetNumItems(int count) {
  if (count < 0) throw Error("UIList.numItems: " + std::to_string(count) + " is negative");
  std::erase_if(selection_, [count](int index) { return index >= count; });
  if (virtual_) {
    count_ = count;
    RefreshView(true);
  } else {
    RebuildAll(count);
  }
}

void UIList::RebuildAll(int count) {
  // Every new item is made before any old one changes, so a failure leaves the list as it was.
  std::vector<Shown> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::string url = UrlFor(i);
    const auto index = static_cast<std::size_t>(i);
    // An old item is reused only at the same index with the same address. The null object marks a
    // row that the next loop fills from shown_.
    const bool kept = index < shown_.size() && shown_[index].url == url;
    rows.push_back({i, url, kept ? nullptr : Make(url)});
  }
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (i < rows.size() && !rows[i].object) {
      rows[i].object = std::move(shown_[i].object);
    } else {
      shown_[i].object->Dispose();
    }
  }
  // shown_ must hold the new rows before placing starts, because Place looks up the first or the
  // previous item there.
  shown_ = std::move(rows);
  count_ = count;
  for (const auto& shown : shown_) {
    AddChild(shown.object);
    Place(*shown.object, shown.index);
    Render(shown);
  }
}

void UIList::SetVirtual() {
  if (virtual_) return;
  for (auto& shown : shown_) shown.object->Dispose();
  shown_.clear();
  virtual_ = true;
  EnableScrolling(layout_ == Layout::Row ? ScrollDirection::Horizontal : ScrollDirection::Vertical);
  RefreshView(true);
}

// Sizes the scrolled content, finds the index range in view, releases what fell out of it, then
// merges the kept items with pooled or new ones. Items entering the view are rendered either way;
// rerender adds the kept ones.
void UIList::RefreshView(bool rerender) {
  if (itemSize_.x <= 0 && itemSize_.y <= 0 && count_ > 0) {
    std::string url = UrlFor(0);
    auto measured = Make(url);  // the first item gives every item's size
    pool_[url].push_back(std::move(measured));
  }
  const auto step = ItemStep();
  const bool across = layout_ == Layout::Row;
  const int rows = layout_ == Layout::Grid ? (count_ + columns_ - 1) / columns_ : count_;
  // The last row has no gap after it: 4 rows of height 40 with a gap of 10 take 4 * 50 - 10 = 190.
  // An empty list would come out negative, hence the floor of 0.
  const float length =
      std::max(0.0f, static_cast<float>(rows) * (across ? step.x : step.y) - (across ? columnGap : lineGap));
  const float breadth = layout_ == Layout::Grid ? static_cast<float>(columns_) * step.x - columnGap
                                                : (across ? itemSize_.y : itemSize_.x);
  scrollPane()->SetContentSize(across ? scenix::Vector2{length, breadth} : scenix::Vector2{breadth, length});
  const float rowLength = across ? step.x : step.y;
  const float pos = across ? scrollPane()->posX() : scrollPane()->posY();
  const float view = across ? width() : height();
  int first = 0;
  int last = -1;
  if (rowLength > 0 && count_ > 0) {
    // With rows 50 long, pos 120 and a view of 200, rows 2 to 6 are in view and the margin widens
    // them to 0 to 8. In 3 columns that is index 0 to 26, cut to the last item.
    const int firstRow = std::max(0, static_cast<int>(std::floor(pos / rowLength)) - kVirtualMargin);
    const int lastRow = std::min(rows - 1, static_cast<int>(std::floor((pos + view) / rowLength)) + kVirtualMargin);
    first = firstRow * columns_;
    last = std::min(count_ - 1, (lastRow + 1) * columns_ - 1);
  }
  // Items that left the view, or whose address changed, go back to the pool.
  std::vector<Shown> kept;
  for (auto& shown : shown_) {
    if (shown.index >= first && shown.index <= last && shown.url == UrlFor(shown.index)) {
      kept.push_back(std::move(shown));
    } else {
      RemoveChild(shown.object);
      pool_[shown.url].push_back(std::move(shown.object));
    }
  }
  std::vector<Shown> next;
  next.reserve(static_cast<std::size_t>(std::max(0, last - first + 1)));
  // kept is in index order because shown_ was, so one cursor is enough to match it against the
  // range.
  std::size_t k = 0;
  for (int index = first; index <= last; ++index) {
    if (k < kept.size() && kept[k].index == index) {
      next.push_back(std::move(kept[k++]));
      if (rerender) Render(next.back());
      continue;
    }
    std::string url = UrlFor(index);
    auto object = FromPool(url);
    next.push_back({index, std::move(url), std::move(object)});
    AddChild(next.back().object);
    Place(*next.back().object, index);
    Render(next.back());
  }
  shown_ = std::move(next);
}

void UIList::LayOut() {
  if (virtual_) RefreshView(false);
}

std::shared_ptr<UIObject> UIList::ItemAt(int index) const {
  for (const auto& shown : shown_) {
    if (shown.index == index) return shown.object;
  }
  return nullptr;
}

int UIList::IndexOf(const UIObject& item) const {
  for (const auto& shown : shown_) {
    if (shown.object.get() == &item) return shown.index;
  }
  return -1;
}

void UIList::ScrollToView(int index) {
  if (index < 0 || index >= count_) throw Error("UIList.ScrollToView: no item " + std::to_string(index));
  if (!scrollPane()) return;
  // The target may not be made yet, so its rectangle is computed from the index rather than read
  // from an object.
  if (virtual_) {
    const auto step = ItemStep();
    const int column = layout_ == Layout::Grid ? index % columns_ : 0;
    const float x = layout_ == Layout::Row ? static_cast<float>(index) * step.x : static_cast<float>(column) * step.x;
    const float y = layout_ == Layout::Row ? 0 : static_cast<float>(RowOf(index)) * step.y;
    scrollPane()->ScrollToView(x, y, itemSize_.x, itemSize_.y);
    RefreshView(false);
  } else if (auto item = ItemAt(index)) {
    scrollPane()->ScrollToView(*item);
  }
}

void UIList::SetSelectedIndex(int index) {
  selection_.clear();
  if (index >= 0 && index < count_) selection_.push_back(index);
  for (const auto& shown : shown_) ShowSelection(shown);
}

void UIList::AddSelection(int index) {
  if (index < 0 || index >= count_) return;
  // Outside Multiple mode the new index replaces the old one. In Multiple mode the order of adding
  // is kept, and selectedIndex() reports the earliest.
  if (selectionMode != Selection::Multiple) selection_.clear();
  if (std::find(selection_.begin(), selection_.end(), index) == selection_.end()) selection_.push_back(index);
  for (const auto& shown : shown_) ShowSelection(shown);
}

void UIList::RemoveSelection(int index) {
  std::erase(selection_, index);
  for (const auto& shown : shown_) ShowSelection(shown);
}

void UIList::ClearSelection() {
  selection_.clear();
  for (const auto& shown : shown_) ShowSelection(shown);
}

void UIList::HandleEvent(EventContext& context) {
  UIComponent::HandleEvent(context);
  if (context.type() != events::kClick) return;
  auto shown = std::find_if(shown_.begin(), shown_.end(),
                            [&](const Shown& s) { return s.object->Contains(context.initiator().get()); });
  if (shown == shown_.end()) return;
  // Index and item are copied out because a listener may rebuild the list, which would invalidate
  // the iterator.
  const int index = shown->index;
  auto item = shown->object;
  const bool wasSelected = std::find(selection_.begin(), selection_.end(), index) != selection_.end();
  if (selectionMode == Selection::Single) {
    AddSelection(index);
  } else if (selectionMode == Selection::Multiple) {
    if (wasSelected) {
      RemoveSelection(index);
    } else {
      AddSelection(index);
    }
  }
  // Goes to this list alone, without bubbling, and also when the mode is None. Dispatch enters
  // HandleEvent again, but the type is no longer a click, so it stops there. The list's own
  // onClick listeners run after this, since Dispatch calls HandleEvent first.
  auto told = std::make_shared<EventContext>(shared_from_this(), std::string(events::kClickItem), context.input());
  told->item = item;
  told->data = std::to_string(index);
  Dispatch(told);
}

}  // namespace paneui
