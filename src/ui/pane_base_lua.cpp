// GF.Resource.UI.PaneBase: the host half of a UI window (made by the window manager).

#include "gflua/gflua.h"
#include "ui/pane_base.h"
#include "ui/ui_lua.h"

namespace GF::Resource::UI {

// Windows follow a fixed course that scripts calling these methods directly must keep: the factory
// makes the Lua instance, OnInit the content, then OnShow, OnHide and finally Dispose. AddChild
// before OnInit raises an error, while SetSortingOrder and MakeFullScreen do nothing at that
// point. SetArgs has to come before the OnShow that is meant to deliver the arguments, because
// OnShow passes on whatever was kept last.
void BindPaneBase(gflua::Env& env) {
  // uiCodePath is bound by address, so Lua and the host share one string; a change affects windows
  // created afterwards, as the path is formatted only in Create. curTable and superTable have a
  // getter and no setter, because the host manages the pair. The lambdas around CallFunc and
  // CallUIFunc gather the trailing Lua arguments into a Rest. With a function "Refresh" and the
  // argument 3, CallFunc passes just 3, whereas CallUIFunc passes the instance and then 3, which
  // suits functions declared with a colon.
  env.Class<PaneBase>("GF.Resource.UI.PaneBase")
      .Factory([](const std::string& pkgName, const std::string& uiName, gflua::Rest args) {
        // The result has its Lua instance but no content yet, so GetContentPane gives nil until
        // OnInit. The arguments are moved along and stored behind the instance table.
        return PaneBase::Create(pkgName, uiName, std::move(args));
      }, "pkgName, uiName, ...  a window of a UI package: runs New of its Lua module (uiCodePath) with the "
          "window and keeps the arguments for OnShow; an error line when the class has no _super (use "
          "PaneManager.Show)")
      .StaticField("uiCodePath", &PaneBase::uiCodePath, "the module path pattern of windows, {0} the package and {1} the window (\"Game/UI/{0}/{1}\")")
      .StaticProperty("onInit", [] { return std::string(PaneBase::onInit); },
          "\"OnInit\", the window function called on every show, before OnShow")
      .StaticProperty("onShow", [] { return std::string(PaneBase::onShow); },
          "\"OnShow\", the window function called when shown, with the arguments of Show")
      .StaticProperty("onClose", [] { return std::string(PaneBase::onClose); },
          "\"OnClose\", the window function called when closed")
      .StaticProperty("onRelease", [] { return std::string(PaneBase::onRelease); },
          "\"OnRelease\", the window function called at disposal")
      .Field("PkgName", &PaneBase::PkgName, "the UI package of the window")
      .Field("UIName", &PaneBase::UIName, "the window's name in its package")
      .Field("Layer", &PaneBase::Layer, "the window's layer for the layer-wide closes (0 until set)")
      .Property("curTable", [](const PaneBase& window) { return window.curTable; }, "the window's Lua instance; nil once disposed")
      .Property("superTable", [](const PaneBase& window) { return window.superTable; },
          "the instance's _super (the Lua class it extends), or nil")
      .Method("SetArgs", [](PaneBase& window, gflua::Rest args) { window.SetArgs(std::move(args)); },
          "...  keeps the arguments that the next OnShow receives after the instance")
      .Method("GetContentPane", &PaneBase::GetContentPane, "-> paneui.UIComponent  the window's toolkit content; nil before its first OnInit")
      .Method("SetSortingOrder", &PaneBase::SetSortingOrder, "order  sets the drawing order of the window's content (nothing before it exists)")
      .Method("MakeFullScreen", &PaneBase::MakeFullScreen, "sizes the window's content to the screen (nothing before it exists)")
      .Method("AddChild", &PaneBase::AddChild, "[child]  adds a toolkit object to the window's content")
      .Method("SetUILayer", &PaneBase::SetUILayer, "layer  sets the window's layer")
      .Method("OnInit", &PaneBase::OnInit, "makes the content on first use, binds its \"_\" children into the instance, shows it and calls the "
          "instance's \"OnInit\"")
      .Method("OnShow", &PaneBase::OnShow, "shows the content and calls the instance's \"OnShow\" with the kept arguments")
      .Method("OnHide", &PaneBase::OnHide, "hides the content and calls the instance's \"OnClose\"")
      .Method("Dispose", &PaneBase::Dispose, "calls the instance's \"OnRelease\", disposes the content (its \"Dtor\" runs) and lets the instance "
          "go")
      .Method("CallFunc", [](PaneBase& window, const std::string& name, gflua::Rest args) { window.CallFunc(name, args); },
          "name, ...  calls a function of the window, the base class's first when the instance overrides it, "
          "then the instance's, with the arguments as given; nothing when neither has it")
      .Method("CallUIFunc",
              [](PaneBase& window, const std::string& name, gflua::Rest args) { window.CallUIFunc(name, args); },
          "name, ...  CallFunc with the instance table in front of the arguments");
}

}  // namespace GF::Resource::UI
