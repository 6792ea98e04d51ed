// GF.Resource.UI.PaneManager: every UI window by key (package .. "_" .. window).
//
//   local bag = GF.Resource.UI.PaneManager.Show("Bag", "BagWindow", items)
//   GF.Resource.UI.PaneManager.Close("Bag", "BagWindow")

#include "gflua/gflua.h"
#include "ui/pane_manager.h"
#include "ui/ui_lua.h"

namespace GF::Resource::UI {

// All entries are static and work on the one set of windows held in PaneManager's static members,
// so there is no object to create and a new Lua environment finds the same windows. Those maps and
// lists, the clock and the environment hook are not bound; scripts reach windows through keys.
// Show("Bag", "BagWindow") is stored under "Bag_BagWindow", and that is the string the
// one-argument Close and Dispose, CheckTopUI and CallFunc work with. A closed window stays in the
// set, so FindUI still returns it until it is disposed.
void BindPaneManager(gflua::Env& env) {
  using M = PaneManager;
  // Close and Dispose are overloaded, so Select names the signature whose address is taken; Lua
  // then sees one name with a one-string and a two-string form. The two forms of Close do the
  // same, but those of Dispose differ for a missing window: the key form raises an error, the pair
  // form does nothing. With the default expiry of 60, a window closed at second 100 survives a
  // sweep at 159 and goes in one at 160. PlaySound raises an error without a Lua environment and
  // prefers a global SoundManager table over the one it made earlier.
  env.Class<PaneManager>("GF.Resource.UI.PaneManager")
      .Static("Init", &M::Init, "starts the window manager: the asset sweep then also disposes expired windows (the start-up does)")
      .Static("Release", &M::Release, "stops the expiry of windows, then DisposeAll")
      .Static("SetUIExpireTime", &M::SetUIExpireTime, "seconds  how long a closed window stays before the next asset sweep disposes it (default 60)")
      .Static("SetUICodePath", &M::SetUICodePath, "path  sets the module path pattern of windows (PaneBase.uiCodePath); an empty one is set too, with "
          "an error line")
      .Static("Show", &M::Show,
          "pkgName, uiName, ... -> GF.Resource.UI.PaneBase  shows a window on top with the arguments, creating "
          "it (and loading its package) on first use; runs its OnInit and OnShow; raises the error of a missing "
          "module or class")
      .Static("Close", gflua::Select<void(const std::string&)>(&M::Close), "key  hides the window of a key (pkgName_uiName), runs its OnClose and starts its expiry; nothing for "
          "an unknown key")
      .Static("Close", gflua::Select<void(const std::string&, const std::string&)>(&M::Close),
          "pkgName, uiName  Close of the key pkgName_uiName")
      .Static("Dispose", gflua::Select<void(const std::string&)>(&M::Dispose), "key  disposes the window of a key: runs its OnRelease, frees it and releases its package; raises an "
          "error for an unknown key")
      .Static("Dispose", gflua::Select<void(const std::string&, const std::string&)>(&M::Dispose),
          "pkgName, uiName  disposes the window of that package and name; nothing when there is none")
      .Static("DisposeAll", &M::DisposeAll, "disposes every window and unloads every UI package from the toolkit")
      .Static("CloseByLayer", &M::CloseByLayer, "layer  Close of every window on that layer (closed ones too)")
      .Static("CloseAllExcept", &M::CloseAllExcept, "layer  Close of every window on any other layer (closed ones too)")
      .Static("CloseTop", &M::CloseTop, "Close of the window shown last; nothing without windows")
      .Static("CheckTopUI", &M::CheckTopUI, "key -> boolean  whether the key of the window shown last contains key (\"Bag\" matches Bag_Main "
          "and Shop_BagView)")
      .Static("ExpireUI", &M::ExpireUI, "disposes the windows closed at least the expiry time ago")
      .Static("FindUI", &M::FindUI,
          "pkgName, uiName -> GF.Resource.UI.PaneBase  the window of a package and name, shown or closed; nil "
          "when there is none")
      .Static("CallFunc", [](const std::string& ui, const std::string& name, gflua::Rest args) { M::CallFunc(ui, name, args); },
          "window, name, ...  calls a function of the Lua instance of the window with that key, with the "
          "instance first; nothing for an unknown key")
      .Static("AddPackage", &M::AddPackage, "pkgName  loads a UI package (once) and takes one reference on it")
      .Static("ReleasePackage", &M::ReleasePackage, "pkgName  gives one reference back on a UI package; the last removes it")
      .Static("AddChild", &M::AddChild,
          "[parent], pkgName, itemName -> paneui.UIObject  creates an item of a package (retaining the package "
          "once) and adds it to the window's content; nil, with an error line, when the item does not exist; "
          "raises an error without a window")
      .Static("GetItemURL", &M::GetItemURL, "pkgName, itemName -> string  the ui:// address of a package item, loading the package when needed; "
          "\"\" when there is no such item")
      .Static("GetItemByURL", &M::GetItemByURL, "url -> paneui.PackageItem  the item of a loaded package at a ui:// address; nil when there is none")
      .Static("CreatePackageItem", &M::CreatePackageItem,
          "pkgName, itemName -> paneui.UIObject  creates an object of an item of a loaded package (loading and "
          "retaining nothing); nil when there is none")
      .Static("PlaySound", &M::PlaySound, "[clip], volumeScale  plays a UI sound through the scripts' SoundManager (its PlayOneShotSound), the "
          "toolkit's hook for every click sound");
}

}  // namespace GF::Resource::UI
