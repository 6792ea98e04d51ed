// GF.Resource.UI.PanePackage: UI packages counted per window, widget and dependent package.
//
// PanePackage.AddPackage(name)       load it and its dependencies once (counts no user)
// PanePackage.Retain(name), PanePackage.Release(name)   at zero: dependencies released, bundles unloaded
// PanePackage.RemovePackage(name), PanePackage.IsExistPackage(name) -> boolean
// PanePackage.IgnoreResBundle(name), UnIgnoreResBundle(name), IsIgnoreResBundle(name) -> boolean
// PanePackage.AddDeps(package), PanePackage.Clear()
// PanePackage.RefCount(name) -> integer, PanePackage.GetPackage(name) -> paneui.UIPackage|nil

#include "gflua/gflua.h"
#include "ui/pane_package.h"
#include "ui/ui_lua.h"

namespace GF::Resource::UI {

void BindPanePackage(gflua::Env& env) {
  env.Class<PanePackage>("GF.Resource.UI.PanePackage")
      .Static("AddPackage", &PanePackage::AddPackage)
      .Static("Retain", &PanePackage::Retain)
      .Static("Release", &PanePackage::Release)
      .Static("RemovePackage", &PanePackage::RemovePackage)
      .Static("IsExistPackage", &PanePackage::IsExistPackage)
      .Static("IgnoreResBundle", &PanePackage::IgnoreResBundle)
      .Static("UnIgnoreResBundle", &PanePackage::UnIgnoreResBundle)
      .Static("IsIgnoreResBundle", &PanePackage::IsIgnoreResBundle)
      .Static("AddDeps", &PanePackage::AddDeps)
      .Static("Clear", &PanePackage::Clear)
      .Static("RefCount", &PanePackage::RefCount)
      .Static("GetPackage", &PanePackage::GetPackage);
}

}  // namespace GF::Resource::UI
