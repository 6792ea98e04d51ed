#pragma once
// The objects a UI is made of. Positions are in screen pixels relative to the parent, origin at the
// top left, y growing downwards. An object belongs to at most one parent; disposing it takes it out of
// its parent, and a disposed object is never used again.

#include <memory>
#include <string>

#include "scenix/asset_types.h"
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

  bool visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  float x() const { return x_; }
  float y() const { return y_; }
  float width() const { return width_; }
  float height() const { return height_; }
  void SetPosition(float x, float y);
  void SetSize(float width, float height);
  // Siblings with a higher order are drawn above (and hit before) those with a lower one.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  std::shared_ptr<UIComponent> parent() const { return parent_.lock(); }
  // The item this object was made from; null for objects made in code.
  const std::shared_ptr<PackageItem>& packageItem() const { return packageItem_; }
  void SetPackageItem(std::shared_ptr<PackageItem> item) { packageItem_ = std::move(item); }

  bool isDisposed() const { return disposed_; }
  // True from the start of Dispose on, so lookups by name no longer find it.
  bool isDisposing() const { return disposing_ || disposed_; }
  virtual void Dispose();
  void RemoveFromParent();

  // The point in root coordinates (the sum of the parents' positions).
  scenix::Vector2 LocalToRoot(scenix::Vector2 local) const;
  bool ContainsLocal(scenix::Vector2 local) const;

 protected:
  bool disposing_ = false;

 private:
  friend class UIComponent;

  std::weak_ptr<UIComponent> parent_;
  std::shared_ptr<PackageItem> packageItem_;
  bool visible_ = true;
  bool disposed_ = false;
  float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  int sortingOrder_ = 0;
};

class UITextField final : public UIObject {};

// Shows one image item's texture.
class UIImage final : public UIObject {
 public:
  std::shared_ptr<scenix::Texture> texture;
};

}  // namespace paneui
