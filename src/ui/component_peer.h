#pragma once
// The script half of a UI component: a LuaPeerTable seen through the toolkit's peer interface. Children
// are bound as fields, "Ctor" and "Dtor" are called with the component, and releasing disposes the
// table wrapper (shared with whoever else holds it, such as the window that made it).

#include <memory>
#include <string>
#include <utility>

#include "paneui/component.h"
#include "shell/lua_peer_table.h"

class ComponentPeer final : public paneui::ScriptPeer {
 public:
  explicit ComponentPeer(std::shared_ptr<LuaPeerTable> table) : table_(std::move(table)) {}

  const std::shared_ptr<LuaPeerTable>& table() const { return table_; }

  void BindChild(const std::string& name, const std::shared_ptr<paneui::UIObject>& child) override {
    if (table_) table_->Set(name, child);
  }
  void CallWithComponent(const std::string& function, const std::shared_ptr<paneui::UIComponent>& component) override {
    if (table_) table_->Call(function, component);
  }
  void Release() override {
    if (table_) table_->Dispose();
  }

  // The peer wrapper of a component, or null when it has none (or one of another kind).
  static std::shared_ptr<LuaPeerTable> TableOf(const paneui::UIComponent& component) {
    auto* peer = dynamic_cast<ComponentPeer*>(component.peer().get());
    return peer ? peer->table_ : nullptr;
  }
  // Sets a component's peer to the wrapper (none for null).
  static void Bind(paneui::UIComponent& component, std::shared_ptr<LuaPeerTable> table) {
    component.SetLuaPeer(table ? std::make_shared<ComponentPeer>(std::move(table)) : nullptr);
  }

 private:
  std::shared_ptr<LuaPeerTable> table_;
};
