#pragma once
// The host half of a UI window: package PkgName, item UIName, and a Lua instance made by the module at
// uiCodePath (by default "Game/UI/{0}/{1}"). Every lifecycle call ("OnInit", "OnShow", "OnClose",
// "OnRelease") runs on the base class (the instance's _super) first and then on the instance, unless
// the instance does not override it; the first argument is always the instance table. Only the window
// manager creates, shows, hides and disposes windows.

#include <memory>
#include <string>

#include "gflua/value.h"
#include "paneui/component.h"
#include "shell/lua_peer_table.h"

namespace GF::Resource::UI {

class PaneBase : public std::enable_shared_from_this<PaneBase> {
  struct Key {
    explicit Key() = default;
  };

 public:
  static inline std::string uiCodePath = "Game/UI/{0}/{1}";
  static constexpr const char* onInit = "OnInit";
  static constexpr const char* onShow = "OnShow";
  static constexpr const char* onClose = "OnClose";
  static constexpr const char* onRelease = "OnRelease";

  // Runs the module's New(window); a module that yields no class table raises. An instance without a
  // _super table logs "请使用UI管理器创建UI <P> -> <U>", and its first lifecycle call raises.
  static std::shared_ptr<PaneBase> Create(const std::string& pkgName, const std::string& uiName, gflua::Rest args);
  PaneBase(Key, std::string pkgName, std::string uiName);

  std::string PkgName;
  std::string UIName;
  int Layer = 0;
  std::shared_ptr<LuaPeerTable> curTable;
  std::shared_ptr<LuaPeerTable> superTable;
  gflua::Rest lastOnShowArgs;
  std::shared_ptr<paneui::UIComponent> contentPane;

  // lastOnShowArgs = the instance table, then args.
  void SetArgs(gflua::Rest args);
  const std::shared_ptr<paneui::UIComponent>& GetContentPane() const { return contentPane; }
  void SetSortingOrder(int order);
  void MakeFullScreen();
  // Raises GF::ArgumentError for a null child or a window without content.
  void AddChild(const std::shared_ptr<paneui::UIObject>& child);
  void SetUILayer(int layer) { Layer = layer; }

  // Creates the content on first use (GF::Error when the package has no such component), binds the
  // instance as its peer with the "_" children, shows it and calls "OnInit".
  void OnInit();
  void OnShow();
  void OnHide();
  void Dispose();
  void CallFunc(const std::string& funcName, const gflua::Rest& args);
  void CallUIFunc(const std::string& funcName, const gflua::Rest& args);

 private:
  gflua::Rest InstanceOnly() const;
};

}  // namespace GF::Resource::UI
