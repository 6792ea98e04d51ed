/*
 * Rebuilds a list's rows in steps: new rows are prepared beside the old ones, kept objects are
 * moved across and the others disposed, then the result is stacked and handed to the renderer.
 */
#include "paneui/list.h"

#include "paneui/error.h"
#include "paneui/package.h"

namespace paneui {

std::shared_ptr<UIObject> UIList::MakeRow(const std::string& url) const {
  auto object = UIPackage::CreateObjectFromURL(url);
  if (!object) throw Error("UIList: no item at '" + url + "'");
  return object;
}

void UIList::SetNumItems(int count) {
  if (count < 0) throw Error("UIList.numItems: " + std::to_string(count) + " is negative");
  // Every new row is made before any old one changes, so a failure leaves the list as it was.
  std::vector<Row> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::string url = itemProvider ? itemProvider(i) : std::string();
    if (url.empty()) url = defaultItem;
    const auto index = static_cast<std::size_t>(i);
    const bool kept = index < rows_.size() && rows_[index].url == url;
    // A null object marks a row whose existing object will be taken over below.
    rows.push_back({url, kept ? nullptr : MakeRow(url)});
  }
  // Going from addresses a, b, c to a, x keeps the first object and disposes the other two.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (i < rows.size() && !rows[i].object) {
      rows[i].object = std::move(rows_[i].object);
    } else {
      rows_[i].object->Dispose();
    }
  }
  rows_ = std::move(rows);
  float y = 0;
  for (int i = 0; i < count; ++i) {
    const auto& item = rows_[static_cast<std::size_t>(i)].object;
    // Re-adding a kept row moves it to the end, so the rows' child order follows their index.
    AddChild(item);
    item->SetPosition(0, y);
    y += item->height() + lineGap;
    if (itemRenderer) itemRenderer(i, item);
  }
}

}  // namespace paneui
