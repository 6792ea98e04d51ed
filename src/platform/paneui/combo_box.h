#pragma once
// A combo box: a field showing the selected one of its choices (`items`, each standing for the value of
// the same index in `values`, or for its own text when there are no values). A click opens the choices
// as a popup list under it (above when there is no room), one row per choice of the field's height and
// at most `visibleItemCount` rows before it scrolls; picking a row selects it, closes the list and, when
// the selection changed, sends "onChanged" (`data`: the new value). Another click on the field or a touch
// outside the list closes it unchanged. Selecting from code sends nothing.

#include <memory>
#include <string>
#include <vector>

#include "paneui/component.h"

namespace paneui {

class PopupList;

class UIComboBox final : public UIComponent {
 public:
  int visibleItemCount = 0;  // 0: PopupList::kDefaultVisibleRows

  const std::vector<std::string>& items() const { return items_; }
  // Keeps the selected index when it is still a choice, else selects the first (or none: -1).
  void SetItems(std::vector<std::string> items);
  const std::vector<std::string>& values() const { return values_; }
  void SetValues(std::vector<std::string> values);

  int selectedIndex() const { return selected_; }
  // -1 selects nothing; another index outside the choices raises paneui::Error.
  void SetSelectedIndex(int index);
  // The selected choice's value ("" for none); setting a value that is no choice's selects nothing.
  std::string value() const;
  void SetValue(const std::string& value);

  bool isOpen() const;
  void Open();
  void Close();

  void Dispose() override;

 protected:
  void HandleEvent(EventContext& context) override;

 private:
  std::string ValueAt(int index) const;
  void Pick(int index);

  std::vector<std::string> items_;
  std::vector<std::string> values_;
  int selected_ = -1;
  std::shared_ptr<PopupList> list_;
};

}  // namespace paneui
