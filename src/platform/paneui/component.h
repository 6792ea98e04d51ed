#pragma once
// Components: objects with ordered, named children, built from a package item. A component may carry
// the script half of its behaviour (a ScriptPeer): at the end of its construction from a package the
// children whose names begin with "_" are bound into the peer, the peer's "Ctor" runs and then the
// construct callback; at its disposal, after its children, the peer's "Dtor" runs (the peer still set,
// so "Dtor" reaches its instance), the peer is released and cleared, and the dispose callback runs
// before it is cleared too.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "paneui/object.h"
#include "paneui/scroll_pane.h"

namespace paneui {

class Controller;
class Transition;
class UIComponent;

// The script half of a component; the host's script layer implements it.
class ScriptPeer {
 public:
  virtual ~ScriptPeer() = default;
  // Sets the peer's field `name` to the child.
  virtual void BindChild(const std::string& name, const std::shared_ptr<UIObject>& child) = 0;
  // Calls the peer's function `function` (when it has one) with the component as the one argument.
  virtual void CallWithComponent(const std::string& function, const std::shared_ptr<UIComponent>& component) = 0;
  // Drops the peer's hold on its script table.
  virtual void Release() = 0;
};

class UIComponent : public UIObject {
 public:
  // Appends on top; a child that is already here moves to the top.
  void AddChild(const std::shared_ptr<UIObject>& child);
  void RemoveChild(const std::shared_ptr<UIObject>& child);
  // The first child of that name that is not being disposed; null when none.
  std::shared_ptr<UIObject> GetChild(std::string_view name) const;
  std::shared_ptr<UIObject> GetChildAt(int index) const;
  int numChildren() const { return static_cast<int>(children_.size()); }
  const std::vector<std::shared_ptr<UIObject>>& children() const { return children_; }
  // Children in the order they are drawn: by sorting order, then by the order they were added. The
  // child list is kept in that order, so this is the list itself.
  const std::vector<std::shared_ptr<UIObject>>& ChildrenInDrawOrder() const { return children_; }
  // Moves a child whose sorting order changed to its place.
  void Resort(const UIObject& child);

  // A clipping component shows and hits its children only inside its own rectangle.
  bool clipChildren() const { return clipChildren_; }
  void SetClipChildren(bool clip);
  UIComponent* AsComponent() override { return this; }
  // The component's controllers (tabs, toggles): a new one with no pages, or the one of that name.
  std::shared_ptr<Controller> AddController(std::string controllerName);
  std::shared_ptr<Controller> GetController(std::string_view controllerName) const;
  const std::vector<std::shared_ptr<Controller>>& controllers() const { return controllers_; }

  // Named transitions (the package's, or added by a script); null for a name it does not have.
  void AddTransition(std::shared_ptr<Transition> transition);
  std::shared_ptr<Transition> GetTransition(std::string_view transitionName) const;

  // Makes the children scrollable content (and clips them); null until then.
  const std::shared_ptr<ScrollPane>& EnableScrolling(ScrollDirection direction);
  const std::shared_ptr<ScrollPane>& scrollPane() const { return scrollPane_; }
  // Where the children's origin lies in this component: minus the scroll position of a scroll pane.
  scenix::Vector2 contentOffset() const { return contentOffset_; }
  void SetContentOffset(scenix::Vector2 offset);

  // The topmost object at `point` (this component's own coordinates) among its children and theirs, as
  // UIRoot::HitTest describes; null when none.
  UIObject* TopmostChildAt(scenix::Vector2 point) const;

  // Fills the screen: the root's size at the root's origin, and its size from then on (a size relation).
  void MakeFullScreen();

  // Builds the children the package item describes, then runs the construction hooks above.
  void ConstructFromResource();

  // Script peer members.
  const std::shared_ptr<ScriptPeer>& peer() const { return peer_; }
  void SetLuaPeer(std::shared_ptr<ScriptPeer> peer) { peer_ = std::move(peer); }
  // Binds the direct children whose names begin with "_" into the peer, in child order.
  void LuaChildInit();
  std::function<void()> onConstruct;
  std::function<void()> onDispose;

  // Children first, then the peer and the dispose callback.
  void Dispose() override;

 protected:
  void HandleEvent(EventContext& context) override;

 private:
  void RunDisposeHooks();

  void Insert(const std::shared_ptr<UIObject>& child);

  // What a hit test needs of each child that can be hit, in draw order, rebuilt when the hit generation
  // moved: a tap through a thousand children reads one flat array instead of a thousand objects.
  struct HitEntry {
    float x, y, width, height;
    UIObject* object;
    const UIComponent* inner;  // a component with children to search
    bool touchable;
    bool searchOutside;  // its children may lie outside it (it does not clip)
    bool scaled;
  };
  const std::vector<HitEntry>& HitEntries() const;

  std::vector<std::shared_ptr<UIObject>> children_;
  mutable std::vector<HitEntry> hitEntries_;
  mutable std::uint64_t hitEntriesGeneration_ = ~std::uint64_t{0};
  std::shared_ptr<ScriptPeer> peer_;
  std::shared_ptr<ScrollPane> scrollPane_;
  std::vector<std::shared_ptr<Controller>> controllers_;
  std::vector<std::shared_ptr<Transition>> transitions_;
  bool clipChildren_ = false;
  scenix::Vector2 contentOffset_;
};

}  // namespace paneui
