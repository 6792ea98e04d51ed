#pragma once
// A component that can be clicked. It shows a state (up, over, down, disabled, selected) that the drawer
// draws; a click plays its sound item (best effort: a missing or failing player is logged once and the
// click goes on) and then bubbles "onClick". A check button toggles `selected` on each click; a radio
// button selects its page of a controller, and is selected while that page is.

#include <memory>
#include <string>

#include "paneui/component.h"

namespace paneui {

class Controller;

class UIButton final : public UIComponent {
 public:
  enum class Mode { Common, Check, Radio };
  enum class State { Up, Over, Down, Disabled, Selected };
  using ClickListener = Listener;

  // The address of the sound item played on a click; empty for none.
  std::string sound;
  float soundVolumeScale = 1.0f;
  Mode mode = Mode::Common;

  State state() const;
  bool selected() const;
  void SetSelected(bool selected);
  // A radio button's group: clicking selects `page` of the controller.
  void SetRadio(const std::shared_ptr<Controller>& controller, int page);

  void AddClickListener(ClickListener listener) { AddEventListener(events::kClick, std::move(listener)); }
  // A click from the host or a script: the sound, the toggle, then "onClick" as a tap would give.
  void FireClick();

 protected:
  void HandleEvent(EventContext& context) override;

 private:
  void PlaySound() const;

  bool selected_ = false;
  bool pressed_ = false;
  bool over_ = false;
  std::weak_ptr<Controller> radio_;
  int radioPage_ = -1;
};

}  // namespace paneui
