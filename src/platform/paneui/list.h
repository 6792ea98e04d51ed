#pragma once
// A list: a component whose children are items made from package items and stacked top to bottom.
// Setting numItems makes (or keeps) one child per index, from the address the item provider gives for
// it (defaultItem when there is no provider or it gives ""), and hands each to the item renderer to
// fill. A child whose address is unchanged is kept; the rest are disposed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "paneui/component.h"

namespace paneui {

class UIList final : public UIComponent {
 public:
  using ItemRenderer = std::function<void(int index, const std::shared_ptr<UIObject>& item)>;
  using ItemProvider = std::function<std::string(int index)>;

  // The address ("ui://...") of the item each row is made from unless the provider says otherwise.
  std::string defaultItem;
  float lineGap = 0;
  ItemRenderer itemRenderer;
  ItemProvider itemProvider;

  int numItems() const { return static_cast<int>(rows_.size()); }
  // Raises paneui::Error for a negative count or an address that names no item.
  void SetNumItems(int count);

 private:
  struct Row {
    std::string url;
    std::shared_ptr<UIObject> object;
  };
  std::shared_ptr<UIObject> MakeRow(const std::string& url) const;

  std::vector<Row> rows_;
};

}  // namespace paneui
