/*
 * Keeps components linked to their children and runs their construction and disposal. A component
 * owns its children through children_ while each child points back weakly, and AddChild and
 * RemoveChild change both sides together. ConstructFromResource and Dispose bring in the script
 * peer and callbacks at either end of the life cycle. UIButton adds a click sound and listeners on
 * top.
 */
#include "paneui/component.h"

#include <algorithm>
#include <utility>

#include "paneui/object_factory.h"
#include "paneui/package.h"
#include "paneui/root.h"
#include "paneui/sounds.h"

namespace paneui {

void UIComponent::AddChild(const std::shared_ptr<UIObject>& child) {
  if (!child || child.get() == this) return;
  if (auto owner = child->parent(); owner && owner.get() != this) owner->RemoveChild(child);
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
  children_.push_back(child);
  // Needs the component to be held by a shared_ptr already, so children cannot be added from a
  // constructor.
  child->parent_ = std::static_pointer_cast<UIComponent>(shared_from_this());
}

// Only unlinks: the child is not disposed and can be added elsewhere. An object that is not a
// child is ignored.
void UIComponent::RemoveChild(const std::shared_ptr<UIObject>& child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  (*it)->parent_.reset();
  children_.erase(it);
}

std::shared_ptr<UIObject> UIComponent::GetChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name == name && !child->isDisposing()) return child;
  }
  return nullptr;
}

std::shared_ptr<UIObject> UIComponent::GetChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

std::vector<std::shared_ptr<UIObject>> UIComponent::ChildrenInDrawOrder() const {
  // Sorts a copy, so the indices used by GetChildAt do not move.
  std::vector<std::shared_ptr<UIObject>> ordered = children_;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a->sortingOrder() < b->sortingOrder(); });
  return ordered;
}

void UIComponent::MakeFullScreen() {
  const auto& root = UIRoot::inst();
  SetPosition(0, 0);
  SetSize(root->width(), root->height());
}

void UIComponent::ConstructFromResource() {
  if (packageItem()) BuildChildren(*this, *packageItem());
  // Comes after the children exist and before "Ctor", so the script's constructor finds its fields
  // already set.
  LuaChildInit();
  if (peer_) peer_->CallWithComponent("Ctor", std::static_pointer_cast<UIComponent>(shared_from_this()));
  if (onConstruct) onConstruct();
}

void UIComponent::LuaChildInit() {
  if (!peer_) return;
  for (const auto& child : children_) {
    if (child->name.starts_with('_')) peer_->BindChild(child->name, child);
  }
}

void UIComponent::Dispose() {
  if (isDisposed() || disposing_) return;
  disposing_ = true;
  const auto self = shared_from_this();  // alive until the end, whoever held it
  // A copy, because each child takes itself out of children_ as it is disposed, which would upset
  // the loop.
  const auto children = children_;
  try {
    for (const auto& child : children) child->Dispose();
    RunDisposeHooks();
  } catch (...) {
    // A failing child or hook must not leave the component in its parent, so the base disposal is
    // completed before the error goes on.
    UIObject::Dispose();
    throw;
  }
  UIObject::Dispose();
}

void UIComponent::RunDisposeHooks() {
  // Both are moved out first, so the members are already empty while the hooks run.
  auto peer = std::exchange(peer_, nullptr);
  auto disposed = std::exchange(onDispose, nullptr);
  onConstruct = nullptr;
  if (peer) {
    // The destructor releases the peer even when "Dtor" throws; otherwise it runs before the
    // dispose callback.
    struct ReleaseAtEnd {
      ScriptPeer& peer;
      ~ReleaseAtEnd() { peer.Release(); }
    } release{*peer};
    peer->CallWithComponent("Dtor", std::static_pointer_cast<UIComponent>(shared_from_this()));
  }
  if (disposed) disposed();
}

void UIButton::AddClickListener(ClickListener listener) {
  if (listener) clickListeners_.push_back(std::move(listener));
}

void UIButton::FireClick() {
  if (!sound.empty()) {
    if (auto item = UIPackage::GetItemByURL(sound)) {
      if (auto clip = item->audio()) Sounds::PlayOneShot(clip, soundVolumeScale);
    }
  }
  const auto listeners = clickListeners_;  // a listener may add others
  auto context = std::make_shared<EventContext>(shared_from_this(), "onClick");
  for (const auto& listener : listeners) {
    listener(context);
    // The listener that stops the event still finishes; only those after it are skipped.
    if (context->isPropagationStopped()) break;
  }
}

}  // namespace paneui
