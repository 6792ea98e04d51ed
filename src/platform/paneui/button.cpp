/*
 * Turns touch, roll and click events into the button's look and selection. HandleEvent keeps the
 * pressed and over flags that state() ranks against the rest, and a click plays the sound before
 * the mode changes the selection. While a controller set by SetRadio is alive, the selection is
 * read from and written to it, and selected_ is left alone.
 */
#include "paneui/button.h"

#include "paneui/controller.h"
#include "paneui/package.h"
#include "paneui/sounds.h"

namespace paneui {

UIButton::State UIButton::state() const {
  // The order is the ranking: a selected button that is held shows Down, and one that is hovered
  // shows Selected.
  if (!enabled()) return State::Disabled;
  if (pressed_) return State::Down;
  if (selected()) return State::Selected;
  return over_ ? State::Over : State::Up;
}

bool UIButton::selected() const {
  if (auto controller = radio_.lock()) return controller->selectedIndex() == radioPage_;
  return selected_;
}

void UIButton::SetSelected(bool selected) {
  if (auto controller = radio_.lock()) {
    // Deselecting does nothing here, as a page is left by choosing another. A page past the end is
    // skipped, since SetSelectedIndex would throw for it.
    if (selected && radioPage_ < controller->pageCount()) controller->SetSelectedIndex(radioPage_);
    return;
  }
  selected_ = selected;
}

void UIButton::SetRadio(const std::shared_ptr<Controller>& controller, int page) {
  mode = controller ? Mode::Radio : Mode::Common;
  radio_ = controller;
  radioPage_ = page;
}

void UIButton::FireClick() { BubbleEvent(shared_from_this(), events::kClick); }

void UIButton::PlaySound() const {
  if (sound.empty()) return;
  auto item = UIPackage::GetItemByURL(sound);
  auto clip = item ? item->audio() : nullptr;
  if (clip) Sounds::PlayBestEffort(clip, soundVolumeScale);
}

void UIButton::HandleEvent(EventContext& context) {
  UIComponent::HandleEvent(context);
  const auto& type = context.type();
  if (type == events::kTouchBegin) {
    pressed_ = true;
  } else if (type == events::kTouchEnd) {
    pressed_ = false;
  } else if (type == events::kRollOver) {
    over_ = true;
  } else if (type == events::kRollOut) {
    over_ = false;
  } else if (type == events::kClick) {
    pressed_ = false;
    PlaySound();
    if (mode == Mode::Check) SetSelected(!selected_);
    if (mode == Mode::Radio) SetSelected(true);
  }
}

}  // namespace paneui
