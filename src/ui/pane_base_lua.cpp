// GF.Resource.UI.PaneBase: the host half of a UI window (made by the window manager).
//
// window.PkgName, window.UIName, window.Layer (read/write), window.curTable, window.superTable
// window:GetContentPane() -> paneui.UIComponent|nil, window:SetSortingOrder(n), window:MakeFullScreen()
// window:AddChild(object), window:SetUILayer(n), window:SetArgs(...)
// window:OnInit(), window:OnShow(), window:OnHide(), window:Dispose()
// window:CallFunc(name, ...)         base class first, then the instance, with the arguments as given
// window:CallUIFunc(name, ...)       the same with the instance table first
// PaneBase.uiCodePath                the module path format, "Game/UI/{0}/{1}" by default

#include "gflua/gflua.h"
#include "ui/pane_base.h"
#include "ui/ui_lua.h"

namespace GF::Resource::UI {

void BindPaneBase(gflua::Env& env) {
  env.Class<PaneBase>("GF.Resource.UI.PaneBase")
      .Factory([](const std::string& pkgName, const std::string& uiName, gflua::Rest args) {
        return PaneBase::Create(pkgName, uiName, std::move(args));
      })
      .StaticField("uiCodePath", &PaneBase::uiCodePath)
      .StaticProperty("onInit", [] { return std::string(PaneBase::onInit); })
      .StaticProperty("onShow", [] { return std::string(PaneBase::onShow); })
      .StaticProperty("onClose", [] { return std::string(PaneBase::onClose); })
      .StaticProperty("onRelease", [] { return std::string(PaneBase::onRelease); })
      .Field("PkgName", &PaneBase::PkgName)
      .Field("UIName", &PaneBase::UIName)
      .Field("Layer", &PaneBase::Layer)
      .Property("curTable", [](const PaneBase& window) { return window.curTable; })
      .Property("superTable", [](const PaneBase& window) { return window.superTable; })
      .Method("SetArgs", [](PaneBase& window, gflua::Rest args) { window.SetArgs(std::move(args)); })
      .Method("GetContentPane", &PaneBase::GetContentPane)
      .Method("SetSortingOrder", &PaneBase::SetSortingOrder)
      .Method("MakeFullScreen", &PaneBase::MakeFullScreen)
      .Method("AddChild", &PaneBase::AddChild)
      .Method("SetUILayer", &PaneBase::SetUILayer)
      .Method("OnInit", &PaneBase::OnInit)
      .Method("OnShow", &PaneBase::OnShow)
      .Method("OnHide", &PaneBase::OnHide)
      .Method("Dispose", &PaneBase::Dispose)
      .Method("CallFunc", [](PaneBase& window, const std::string& name, gflua::Rest args) { window.CallFunc(name, args); })
      .Method("CallUIFunc",
              [](PaneBase& window, const std::string& name, gflua::Rest args) { window.CallUIFunc(name, args); });
}

}  // namespace GF::Resource::UI
