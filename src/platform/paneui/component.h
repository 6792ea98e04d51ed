#pragma once
// Components: objects with ordered, named children, built from a package item. A component may carry
// the script half of its behaviour (a ScriptPeer): at the end of its construction from a package the
// children whose names begin with "_" are bound into the peer, the peer's "Ctor" runs and then the
// construct callback; at its disposal, after its children, the peer's "Dtor" runs, the peer is released
// and the dispose callback runs.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "paneui/event_context.h"
#include "paneui/object.h"

namespace paneui {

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
  // Children in the order they are drawn: by sorting order, then by the order they were added.
  std::vector<std::shared_ptr<UIObject>> ChildrenInDrawOrder() const;

  // Fills the screen: the root's size at the root's origin.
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

 private:
  void RunDisposeHooks();

  std::vector<std::shared_ptr<UIObject>> children_;
  std::shared_ptr<ScriptPeer> peer_;
};

// A component that can be clicked: it plays its sound item (when it has one) and runs its listeners,
// each told of the click ("onClick", sent by the button).
class UIButton final : public UIComponent {
 public:
  using ClickListener = std::function<void(const std::shared_ptr<EventContext>& context)>;

  // The address of the sound item played on a click; empty for none.
  std::string sound;
  float soundVolumeScale = 1.0f;

  void AddClickListener(ClickListener listener);
  void FireClick();

 private:
  std::vector<ClickListener> clickListeners_;
};

}  // namespace paneui
