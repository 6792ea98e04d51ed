// GF.Resource.UI.PanePackage: UI packages counted per window, widget and dependent package.

#include "gflua/gflua.h"
#include "ui/pane_package.h"
#include "ui/ui_lua.h"

namespace GF::Resource::UI {

// Exposes the package registry to scripts as static functions, so Lua works on the same
// process-wide maps and counts as C++ callers. Loading and counting are separate steps: after
// AddPackage alone RefCount still gives 0, and a script that keeps a package in use pairs one
// Retain with one Release.
void BindPanePackage(gflua::Env& env) {
  // PanePackage has a deleted constructor, so there is no instance to bind. AddDeps and GetPackage
  // exchange paneui.UIPackage objects, which is why the toolkit's classes are bound earlier.
  env.Class<PanePackage>("GF.Resource.UI.PanePackage")
      .Static("AddPackage", &PanePackage::AddPackage, "pkgName  loads a UI package from its bundles")
      .Static("Retain", &PanePackage::Retain, "pkgName  takes one reference on a package")
      .Static("Release", &PanePackage::Release, "pkgName  gives one reference back; the last unloads it")
      .Static("RemovePackage", &PanePackage::RemovePackage, "pkgName  unloads a package at once")
      .Static("IsExistPackage", &PanePackage::IsExistPackage, "pkgName -> boolean  whether a package is loaded")
      .Static("IgnoreResBundle", &PanePackage::IgnoreResBundle,
          "pkgName  keeps a package's resource bundle from loading")
      .Static("UnIgnoreResBundle", &PanePackage::UnIgnoreResBundle,
          "pkgName  lets a package's resource bundle load again")
      .Static("IsIgnoreResBundle", &PanePackage::IsIgnoreResBundle,
          "pkgName -> boolean  whether a package's resource bundle is skipped")
      .Static("AddDeps", &PanePackage::AddDeps, "[package]  retains the packages a package depends on")
      .Static("Clear", &PanePackage::Clear, "unloads every package")
      .Static("RefCount", &PanePackage::RefCount, "pkgName -> integer  the references a package holds")
      .Static("GetPackage", &PanePackage::GetPackage,
          "pkgName -> paneui.UIPackage  the toolkit package of a loaded package");
}

}  // namespace GF::Resource::UI
