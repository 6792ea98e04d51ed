// GF.Resource.UI.PaneBase: the host half of a UI window (made by the window manager).

#include "gflua/gflua.h"
#include "ui/pane_base.h"
#include "ui/ui_lua.h"

namespace GF::Resource::UI {

// Exposes the window class to Lua. Most methods are bound straight to the C++ member, so their
// checks and errors are those of PaneBase; the ones that take a variable number of arguments go
// through small lambdas that collect them in a gflua::Rest.
void BindPaneBase(gflua::Env& env) {
  // The four callback names, curTable and superTable are given a getter only, while uiCodePath,
  // PkgName, UIName and Layer are bound as fields. Layer is just a number that PaneManager
  // compares when it closes windows by layer; setting it does not touch the content. From Lua,
  // CallFunc passes its arguments unchanged, so a script that needs self must supply the instance
  // table, whereas CallUIFunc puts it in front.
  env.Class<PaneBase>("GF.Resource.UI.PaneBase")
      .Factory([](const std::string& pkgName, const std::string& uiName, gflua::Rest args) {
        // Calls Create directly, so a window made this way is not entered in PaneManager's maps
        // and its package is neither loaded nor retained here. PaneManager::Show does both before
        // the window's first OnInit.
        return PaneBase::Create(pkgName, uiName, std::move(args));
      }, "pkgName, uiName, ...  a window of a UI package, bound to its Lua module")
      .StaticField("uiCodePath", &PaneBase::uiCodePath, "the module path pattern of windows (\"Game/UI/{0}/{1}\")")
      .StaticProperty("onInit", [] { return std::string(PaneBase::onInit); },
          "the name of the window function called at creation")
      .StaticProperty("onShow", [] { return std::string(PaneBase::onShow); },
          "the name of the window function called when shown")
      .StaticProperty("onClose", [] { return std::string(PaneBase::onClose); },
          "the name of the window function called when closed")
      .StaticProperty("onRelease", [] { return std::string(PaneBase::onRelease); },
          "the name of the window function called at disposal")
      .Field("PkgName", &PaneBase::PkgName, "the UI package of the window")
      .Field("UIName", &PaneBase::UIName, "the window's name in its package")
      .Field("Layer", &PaneBase::Layer, "the window's layer")
      .Property("curTable", [](const PaneBase& window) { return window.curTable; }, "the window's Lua instance")
      .Property("superTable", [](const PaneBase& window) { return window.superTable; },
          "the Lua class the instance extends")
      .Method("SetArgs", [](PaneBase& window, gflua::Rest args) { window.SetArgs(std::move(args)); },
          "...  keeps arguments for the window's next show")
      .Method("GetContentPane", &PaneBase::GetContentPane, "-> paneui.UIComponent  the window's toolkit content")
      .Method("SetSortingOrder", &PaneBase::SetSortingOrder, "order  sets the drawing order of the window")
      .Method("MakeFullScreen", &PaneBase::MakeFullScreen, "sizes the window to the screen")
      .Method("AddChild", &PaneBase::AddChild, "[child]  adds a toolkit object to the window's content")
      .Method("SetUILayer", &PaneBase::SetUILayer, "layer  moves the window to a layer")
      .Method("OnInit", &PaneBase::OnInit, "calls the window's \"OnInit\"")
      .Method("OnShow", &PaneBase::OnShow, "calls the window's \"OnShow\"")
      .Method("OnHide", &PaneBase::OnHide, "hides the window and calls its \"OnClose\"")
      .Method("Dispose", &PaneBase::Dispose, "calls the window's \"OnRelease\" and disposes it")
      .Method("CallFunc", [](PaneBase& window, const std::string& name, gflua::Rest args) { window.CallFunc(name, args); },
          "name, ...  calls a function of the window's Lua instance")
      .Method("CallUIFunc",
              [](PaneBase& window, const std::string& name, gflua::Rest args) { window.CallUIFunc(name, args); },
          "name, ...  calls a function of the window's Lua instance with the window first");
}

}  // namespace GF::Resource::UI
