#pragma once
// The objects a UI is made of. Positions are in screen pixels relative to the parent, origin at the
// top left, y growing downwards. An object belongs to at most one parent; disposing it takes it out of
// its parent, and a disposed object is never used again.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "paneui/event_context.h"
#include "paneui/relations.h"
#include "scenix/asset_types.h"
#include "scenix/color.h"
#include "scenix/vector.h"

namespace paneui {

class UIComponent;
class PackageItem;

class UIObject : public std::enable_shared_from_this<UIObject> {
 public:
  UIObject() = default;
  virtual ~UIObject() = default;
  UIObject(const UIObject&) = delete;
  UIObject& operator=(const UIObject&) = delete;

  std::string name;
  // Text fields show it; buttons show it as their title.
  std::string text;
  // The tint the object is drawn with (white leaves it as it is) and its opacity, 0 to 1.
  scenix::Color color{1, 1, 1, 1};
  float alpha = 1;

  bool visible() const { return visible_; }
  void SetVisible(bool visible);
  float x() const { return x_; }
  float y() const { return y_; }
  float width() const { return width_; }
  float height() const { return height_; }
  void SetPosition(float x, float y);
  void SetSize(float width, float height);
  // Drawn and hit scaled about its pivot, a point given in fractions of its size ((0, 0), the top left
  // corner, unless set). Its children scale with it.
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void SetScale(float x, float y);
  float pivotX() const { return pivotX_; }
  float pivotY() const { return pivotY_; }
  void SetPivot(float x, float y);
  bool isScaled() const { return scaleX_ != 1 || scaleY_ != 1; }
  // A point of its own coordinates in its parent's (content) coordinates, and back; a scale of 0 sends
  // every point back to infinity, outside it.
  scenix::Vector2 ToParent(scenix::Vector2 local) const;
  scenix::Vector2 FromParent(scenix::Vector2 point) const;
  // Siblings with a higher order are drawn above (and hit before) those with a lower one.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);

  // Touches pass through an untouchable object (its children are still hit); a disabled object and
  // everything inside it get no input at all.
  bool touchable() const { return touchable_; }
  void SetTouchable(bool touchable);
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // A draggable object follows a touch that began on it (paneui/drag_drop.h).
  bool draggable() const { return draggable_; }
  void SetDraggable(bool draggable) { draggable_ = draggable; }

  // Counts every change that can move what a hit test finds (a place, a size, a flag above, a child
  // added, removed or re-sorted, a scroll): hit tests keep what they worked out while it stays the same.
  static std::uint64_t hitGeneration() { return hitGeneration_; }
  static void ChangedForHits() { ++hitGeneration_; }

  // Listeners by event type (events::kClick, ...), told in the order they were added.
  using Listener = std::function<void(const std::shared_ptr<EventContext>& context)>;
  void AddEventListener(std::string_view type, Listener listener);
  void RemoveEventListeners(std::string_view type);
  bool HasEventListener(std::string_view type) const;
  // This object's part of an event: its own reaction (HandleEvent), then its listeners.
  void Dispatch(const std::shared_ptr<EventContext>& context);

  std::shared_ptr<UIComponent> parent() const { return parent_.lock(); }
  // Null for objects that hold no children; saves a cast on every hit test.
  virtual UIComponent* AsComponent() { return nullptr; }
  const UIComponent* AsComponent() const { return const_cast<UIObject*>(this)->AsComponent(); }
  // The item this object was made from; null for objects made in code.
  const std::shared_ptr<PackageItem>& packageItem() const { return packageItem_; }
  void SetPackageItem(std::shared_ptr<PackageItem> item) { packageItem_ = std::move(item); }

  bool isDisposed() const { return disposed_; }
  // True from the start of Dispose on, so lookups by name no longer find it.
  bool isDisposing() const { return disposing_ || disposed_; }
  virtual void Dispose();
  void RemoveFromParent();

  // The point in root coordinates (through the parents' places, scroll positions and scales).
  scenix::Vector2 LocalToRoot(scenix::Vector2 local) const;
  scenix::Vector2 RootToLocal(scenix::Vector2 root) const;
  bool ContainsLocal(scenix::Vector2 local) const;
  // Widgets that place their content (lists, scroll panes) do it here, once per frame when asked
  // through Stage::RequestLayout.
  virtual void LayOut() {}
  // Whether `other` is this object or lies inside it.
  bool Contains(const UIObject* other) const;

  // Keeps a distance to a side, the centre or the size of `target` (the parent or a sibling) as it
  // changes; relations.h names the types. An unknown type raises paneui::Error.
  void AddRelation(const std::shared_ptr<UIObject>& target, std::string_view types) {
    Relations::Add(*this, target, types);
  }
  void RemoveRelation(const UIObject& target, std::string_view types = "") { Relations::Remove(*this, target, types); }

 protected:
  // What the object itself does about an event before its listeners hear it (a button goes down).
  virtual void HandleEvent(EventContext&) {}
  // Position and size changes, for widgets that lay out their content.
  virtual void OnSizeChanged() {}

  bool disposing_ = false;

 private:
  friend class UIComponent;
  friend class Relations;

  std::weak_ptr<UIComponent> parent_;
  std::shared_ptr<PackageItem> packageItem_;
  struct Listening {
    std::string type;
    Listener listener;
  };
  std::vector<Listening> listeners_;
  bool visible_ = true;
  bool touchable_ = true;
  bool enabled_ = true;
  bool draggable_ = false;
  bool disposed_ = false;
  float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  float scaleX_ = 1, scaleY_ = 1, pivotX_ = 0, pivotY_ = 0;
  int sortingOrder_ = 0;
  std::shared_ptr<Relations::State> relations_;  // set once it follows or is followed
  static inline std::uint64_t hitGeneration_ = 0;
};

// Sends an event from `initiator` up through its parents to the root, until a listener stops it.
std::shared_ptr<EventContext> BubbleEvent(const std::shared_ptr<UIObject>& initiator, std::string_view type,
                                          InputInfo input = {});
// The same for an event made beforehand (one that carries an item), from its initiator.
void BubbleEvent(const std::shared_ptr<EventContext>& context);
// The same, told to `target` alone.
std::shared_ptr<EventContext> SendEvent(const std::shared_ptr<UIObject>& target, std::string_view type,
                                        InputInfo input = {});

class UITextField : public UIObject {};

// Shows one image item's texture.
class UIImage final : public UIObject {
 public:
  std::shared_ptr<scenix::Texture> texture;
};

}  // namespace paneui
