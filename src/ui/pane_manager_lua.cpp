// GF.Resource.UI.PaneManager: every UI window by key (package .. "_" .. window).
//
//   local bag = GF.Resource.UI.PaneManager.Show("Bag", "BagWindow", items)
//   GF.Resource.UI.PaneManager.Close("Bag", "BagWindow")

#include "gflua/gflua.h"
#include "ui/pane_manager.h"
#include "ui/ui_lua.h"

namespace GF::Resource::UI {

// Publishes the window manager to Lua as static functions, so scripts and C++ work on the same
// windows, order list and package counts. Arguments after the window name in Show become the list
// handed to the window's "OnShow", behind its instance table.
void BindPaneManager(gflua::Env& env) {
  using M = PaneManager;
  // Close and Dispose each have two overloads, and gflua::Select picks one by signature because
  // the bare name would be ambiguous. The one-argument forms take the joined key, such as
  // "Bag_BagWindow". For a window that does not exist, only Dispose with a key raises; Dispose
  // with two names and both forms of Close return quietly. AddPackage and AddChild each add a
  // reference to the package, which ReleasePackage gives back, while CreatePackageItem leaves the
  // count alone. CallFunc puts the window's instance table before the arguments given here.
  env.Class<PaneManager>("GF.Resource.UI.PaneManager")
      .Static("Init", &M::Init, "starts the window manager")
      .Static("Release", &M::Release, "closes and disposes every window")
      .Static("SetUIExpireTime", &M::SetUIExpireTime, "seconds  how long a closed window stays before it expires")
      .Static("SetUICodePath", &M::SetUICodePath, "path  the module path pattern of windows")
      .Static("Show", &M::Show,
          "pkgName, uiName, ... -> GF.Resource.UI.PaneBase  opens a window, creating it on first use")
      .Static("Close", gflua::Select<void(const std::string&)>(&M::Close), "key  closes a window by its key")
      .Static("Close", gflua::Select<void(const std::string&, const std::string&)>(&M::Close),
          "pkgName, uiName  closes a window by its package and name")
      .Static("Dispose", gflua::Select<void(const std::string&)>(&M::Dispose), "key  disposes a window by its key")
      .Static("Dispose", gflua::Select<void(const std::string&, const std::string&)>(&M::Dispose),
          "pkgName, uiName  disposes a window by its package and name")
      .Static("DisposeAll", &M::DisposeAll, "disposes every window")
      .Static("CloseByLayer", &M::CloseByLayer, "layer  closes every window of a layer")
      .Static("CloseAllExcept", &M::CloseAllExcept, "layer  closes every window outside a layer")
      .Static("CloseTop", &M::CloseTop, "closes the window on top")
      .Static("CheckTopUI", &M::CheckTopUI, "key -> boolean  whether a window is on top")
      .Static("ExpireUI", &M::ExpireUI, "disposes the windows closed long enough ago")
      .Static("FindUI", &M::FindUI,
          "pkgName, uiName -> GF.Resource.UI.PaneBase  the open or closed window of a package and name")
      .Static("CallFunc", [](const std::string& ui, const std::string& name, gflua::Rest args) { M::CallFunc(ui, name, args); },
          "window, name, ...  calls a function of a window's Lua instance")
      .Static("AddPackage", &M::AddPackage, "pkgName  loads a UI package and retains it")
      .Static("ReleasePackage", &M::ReleasePackage, "pkgName  releases a UI package")
      .Static("AddChild", &M::AddChild,
          "[parent], pkgName, itemName -> paneui.UIObject  creates a package item and adds it to a window")
      .Static("GetItemURL", &M::GetItemURL, "pkgName, itemName -> string  the address of a package item")
      .Static("GetItemByURL", &M::GetItemByURL, "url -> paneui.PackageItem  the package item at an address")
      .Static("CreatePackageItem", &M::CreatePackageItem,
          "pkgName, itemName -> paneui.UIObject  creates an object of a package item")
      .Static("PlaySound", &M::PlaySound, "[clip], volumeScale  plays a one-shot UI sound");
}

}  // namespace GF::Resource::UI
