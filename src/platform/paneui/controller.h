#pragma once
// A controller: named pages of a component with one selected at a time (tabs, toggles, radio groups).
// Changing the selection tells the "onChanged" listeners and applies the per-page settings of the
// children it drives: shown or hidden, placed, tinted.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenix/color.h"
#include "scenix/vector.h"

namespace paneui {

class UIObject;

class Controller : public std::enable_shared_from_this<Controller> {
 public:
  using ChangedListener = std::function<void(const std::shared_ptr<Controller>& controller)>;

  std::string name;

  int pageCount() const { return static_cast<int>(pages_.size()); }
  const std::vector<std::string>& pages() const { return pages_; }
  void AddPage(std::string pageName);
  // -1 when it has no pages.
  int selectedIndex() const { return selected_; }
  int previousIndex() const { return previous_; }
  // Out of range raises paneui::Error; selecting the selected page changes nothing.
  void SetSelectedIndex(int index);
  std::string selectedPage() const;
  // Raises paneui::Error for a page name it does not have.
  void SetSelectedPage(std::string_view pageName);
  int PageIndex(std::string_view pageName) const;

  void AddChangedListener(ChangedListener listener);

  // What a driven child looks like on a page: unset parts are left as they are.
  struct PageLook {
    std::optional<bool> visible;
    std::optional<scenix::Vector2> position;
    std::optional<scenix::Color> color;
  };
  // Drives `target` on `page`; the look applies at once when that page is selected.
  void SetLook(const std::shared_ptr<UIObject>& target, int page, PageLook look);

 private:
  struct Driven {
    std::weak_ptr<UIObject> target;
    int page;
    PageLook look;
  };
  void Apply() const;

  std::vector<std::string> pages_;
  std::vector<Driven> driven_;
  std::vector<ChangedListener> listeners_;
  int selected_ = -1;
  int previous_ = -1;
};

}  // namespace paneui
