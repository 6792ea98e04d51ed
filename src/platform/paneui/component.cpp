/*
 * Keeps a component's children in draw order, finds the one under a point, and runs construction
 * and disposal. AddChild, RemoveChild and Resort change the list, with Insert keeping it sorted;
 * changes that affect hits call ChangedForHits, and HitEntries rebuilds its flat copy at the next
 * search when the generation has moved. TopmostChildAt walks that copy backwards and goes down
 * into nested components. Dispose takes the children first, then the script peer and callback, and
 * the UIObject part last, also when a step throws.
 */
#include "paneui/component.h"

#include <algorithm>
#include <utility>

#include "paneui/controller.h"
#include "paneui/object_factory.h"
#include "paneui/package.h"
#include "paneui/root.h"
#include "paneui/transition.h"

namespace paneui {

void UIComponent::Insert(const std::shared_ptr<UIObject>& child) {
  ChangedForHits();
  // After every sibling of the same or a lower order: the newest is drawn on top of its order. Most
  // children go on top, which needs no search (a search reads a child per step, far apart in memory).
  if (children_.empty() || children_.back()->sortingOrder() <= child->sortingOrder()) {
    children_.push_back(child);
    return;
  }
  // The list is sorted, so a binary search finds the first sibling of a higher order: a child of
  // order 0 goes to index 2 among orders 0, 0, 5.
  auto at = std::upper_bound(children_.begin(), children_.end(), child->sortingOrder(),
                             [](int order, const auto& sibling) { return order < sibling->sortingOrder(); });
  children_.insert(at, child);
}

void UIComponent::SetClipChildren(bool clip) {
  if (clip == clipChildren_) return;
  clipChildren_ = clip;
  ChangedForHits();
}

void UIComponent::SetContentOffset(scenix::Vector2 offset) {
  if (offset.x == contentOffset_.x && offset.y == contentOffset_.y) return;
  contentOffset_ = offset;
  ChangedForHits();
}

const std::vector<UIComponent::HitEntry>& UIComponent::HitEntries() const {
  // The raw pointers in the entries hold only for the generation they were built in, so code that
  // changes the child list must call ChangedForHits.
  if (hitEntriesGeneration_ == hitGeneration()) return hitEntries_;
  hitEntries_.clear();
  for (const auto& child : children_) {
    // A hidden or disabled child is left out together with everything inside it. An untouchable
    // one stays, because its children may still be hit.
    if (!child->visible() || !child->enabled() || child->isDisposing()) continue;
    const UIComponent* inner = child->AsComponent();
    if (inner && inner->children_.empty()) inner = nullptr;
    hitEntries_.push_back({child->x(), child->y(), child->width(), child->height(), child.get(), inner,
                           child->touchable(), inner && !inner->clipChildren(), child->isScaled()});
  }
  hitEntriesGeneration_ = hitGeneration();
  return hitEntries_;
}

UIObject* UIComponent::TopmostChildAt(scenix::Vector2 point) const {
  const auto& entries = HitEntries();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const HitEntry& entry = *it;
    const scenix::Vector2 local =
        entry.scaled ? entry.object->FromParent(point) : scenix::Vector2{point.x - entry.x, point.y - entry.y};
    // The right and bottom edges are outside: an unscaled child 100 wide at x 20 takes points from
    // 20 up to, but not including, 120.
    const bool inside = local.x >= 0 && local.y >= 0 && local.x < entry.width && local.y < entry.height;
    if (entry.inner && (inside || entry.searchOutside)) {
      const scenix::Vector2 offset = entry.inner->contentOffset();
      // Children are tried before the component that holds them, as they are drawn over it. With a
      // content offset of y -200, a point at local y 50 is looked up at 250.
      if (UIObject* hit = entry.inner->TopmostChildAt({local.x - offset.x, local.y - offset.y})) return hit;
    }
    if (inside && entry.touchable) return entry.object;
  }
  return nullptr;
}

void UIComponent::AddChild(const std::shared_ptr<UIObject>& child) {
  if (!child || child.get() == this || child->isDisposing()) return;
  auto owner = child->parent();
  // The old owner lets go before parent_ is set below, as RemoveChild does nothing once the
  // child's parent is another component.
  if (owner && owner.get() != this) owner->RemoveChild(child);
  // Only a child that is here already is searched for (to bring it to the top): adding stays linear.
  if (owner.get() == this) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
  }
  Insert(child);
  child->parent_ = std::static_pointer_cast<UIComponent>(shared_from_this());
}

void UIComponent::RemoveChild(const std::shared_ptr<UIObject>& child) {
  if (!child || child->parent_.lock().get() != this) return;
  child->parent_.reset();
  ChangedForHits();
  // While this component disposes, its children leave one by one; the list is dropped once at the end,
  // so that a window of many children goes in linear time.
  if (disposing_) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
}

void UIComponent::Resort(const UIObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return;
  // The copy keeps the child alive once its slot is erased.
  auto held = *it;
  children_.erase(it);
  Insert(held);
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

std::shared_ptr<Controller> UIComponent::AddController(std::string controllerName) {
  if (auto existing = GetController(controllerName)) return existing;
  auto controller = std::make_shared<Controller>();
  controller->name = std::move(controllerName);
  controllers_.push_back(controller);
  return controller;
}

std::shared_ptr<Controller> UIComponent::GetController(std::string_view controllerName) const {
  for (const auto& controller : controllers_) {
    if (controller->name == controllerName) return controller;
  }
  return nullptr;
}

void UIComponent::AddTransition(std::shared_ptr<Transition> transition) {
  if (!transition) return;
  // A transition already here under that name gives way to the new one.
  std::erase_if(transitions_, [&](const auto& t) { return t->name == transition->name; });
  transitions_.push_back(std::move(transition));
}

std::shared_ptr<Transition> UIComponent::GetTransition(std::string_view transitionName) const {
  for (const auto& transition : transitions_) {
    if (transition->name == transitionName) return transition;
  }
  return nullptr;
}

const std::shared_ptr<ScrollPane>& UIComponent::EnableScrolling(ScrollDirection direction) {
  // A later call keeps the first pane and ignores the direction it is given.
  if (!scrollPane_) scrollPane_ = std::make_shared<ScrollPane>(*this, direction);
  SetClipChildren(true);
  return scrollPane_;
}

void UIComponent::HandleEvent(EventContext& context) {
  if (scrollPane_) scrollPane_->Handle(context);
}

void UIComponent::MakeFullScreen() {
  const auto& root = UIRoot::inst();
  SetPosition(0, 0);
  SetSize(root->width(), root->height());
  if (root.get() != this) AddRelation(root, "size");
}

void UIComponent::ConstructFromResource() {
  // The children come first because LuaChildInit binds from the list they fill. A component
  // without a package item still runs the hooks.
  if (packageItem()) BuildChildren(*this, *packageItem());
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
  // A second call, or one made from a hook while this one runs, returns at once.
  if (isDisposed() || disposing_) return;
  disposing_ = true;
  const auto self = shared_from_this();  // alive until the end, whoever held it
  // The loop runs over a copy, so a child's disposal may alter children_ without upsetting it.
  const auto children = children_;
  struct DropChildrenAtEnd {
    UIComponent& component;
    ~DropChildrenAtEnd() {
      component.children_.clear();
      UIObject::ChangedForHits();
    }
  };
  try {
    {
      // This scope ends before the hooks run, so the old children are gone from the list by then;
      // the guard clears it also when a child throws.
      DropChildrenAtEnd drop{*this};
      for (const auto& child : children) child->Dispose();
    }
    RunDisposeHooks();
  } catch (...) {
    UIObject::Dispose();
    throw;
  }
  UIObject::Dispose();
}

void UIComponent::RunDisposeHooks() {
  onConstruct = nullptr;
  if (peer_) {
    // The destructor releases and clears the peer even if "Dtor" throws.
    struct ReleaseAtEnd {
      std::shared_ptr<ScriptPeer>& slot;
      ~ReleaseAtEnd() {
        // The local copy keeps the peer alive through Release, should that call reset the slot.
        const auto peer = slot;
        if (peer) peer->Release();
        slot = nullptr;
      }
    } release{peer_};
    peer_->CallWithComponent("Dtor", std::static_pointer_cast<UIComponent>(shared_from_this()));
  }
  if (onDispose) {
    // Clears the slot after the call, also when it throws; a callback put there during the call is
    // dropped too.
    struct ClearAtEnd {
      std::function<void()>& slot;
      ~ClearAtEnd() { slot = nullptr; }
    } clear{onDispose};
    const auto disposed = onDispose;  // the callback may replace itself
    disposed();
  }
}

}  // namespace paneui
