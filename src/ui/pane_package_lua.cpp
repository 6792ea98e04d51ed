// GF.Resource.UI.PanePackage: UI packages counted per window, widget and dependent package.

#include "gflua/gflua.h"
#include "ui/pane_package.h"
#include "ui/ui_lua.h"

namespace GF::Resource::UI {

// Loading and counting are separate steps here: AddPackage records a package with no user, and
// Retain adds one. After AddPackage and two Retains the count is 2; the first Release leaves 1 and
// the package stays, the second reaches 0 and removes it. Each Retain therefore needs its own
// Release.
void BindPanePackage(gflua::Env& env) {
  // RemovePackage works at once and does not wait for the count to reach 0, so it suits only
  // packages nobody still uses. A true IsExistPackage does not prove a usable package, as failed
  // loads are recorded too; GetPackage returning nil tells them apart. Marks of IgnoreResBundle
  // concern loading, so they belong before AddPackage, and they outlive Clear.
  env.Class<PanePackage>("GF.Resource.UI.PanePackage")
      .Static("AddPackage", &PanePackage::AddPackage, "pkgName  loads a UI package and its dependencies (from bundles or project files) unless it is "
          "already recorded; counts no reference; a package that fails to load is recorded without one")
      .Static("Retain", &PanePackage::Retain, "pkgName  takes one reference on a package (the count starts at 1)")
      .Static("Release", &PanePackage::Release, "pkgName  gives one reference back; at 0 the dependencies are released and the package removed; "
          "nothing for a name without a count")
      .Static("RemovePackage", &PanePackage::RemovePackage, "pkgName  removes a recorded package from the toolkit and unloads its bundles at once")
      .Static("IsExistPackage", &PanePackage::IsExistPackage, "pkgName -> boolean  whether AddPackage recorded the name (a failed load included)")
      .Static("IgnoreResBundle", &PanePackage::IgnoreResBundle,
          "pkgName  marks a package so that its resource bundle is not loaded")
      .Static("UnIgnoreResBundle", &PanePackage::UnIgnoreResBundle,
          "pkgName  removes the mark of IgnoreResBundle")
      .Static("IsIgnoreResBundle", &PanePackage::IsIgnoreResBundle,
          "pkgName -> boolean  whether IgnoreResBundle marked the package; false when unmarked")
      .Static("AddDeps", &PanePackage::AddDeps, "[package]  AddPackage and Retain of every package a toolkit package depends on")
      .Static("Clear", &PanePackage::Clear, "removes every package from the toolkit and forgets the references (bundles stay loaded, marks stay)")
      .Static("RefCount", &PanePackage::RefCount, "pkgName -> integer  the references a package holds; 0 for one never retained")
      .Static("GetPackage", &PanePackage::GetPackage,
          "pkgName -> paneui.UIPackage  the toolkit package of a recorded package; nil when it is not recorded "
          "or failed to load");
}

}  // namespace GF::Resource::UI
