// GF.Resource.UI.PaneManager: every UI window by key (package .. "_" .. window).
//
// PaneManager.Show(pkg, ui, ...) -> PaneBase    create or show again; "OnInit" and "OnShow" run each time
// PaneManager.Close(key) / Close(pkg, ui)       hide; disposed after SetUIExpireTime seconds (60) closed
// PaneManager.Dispose(key) / Dispose(pkg, ui), PaneManager.DisposeAll()
// PaneManager.CloseByLayer(n), CloseAllExcept(n), CloseTop(), CheckTopUI(text) -> boolean
// PaneManager.FindUI(pkg, ui) -> PaneBase|nil, PaneManager.CallFunc(key, name, ...)
// PaneManager.AddPackage(pkg), ReleasePackage(pkg), AddChild(window, pkg, item) -> object
// PaneManager.GetItemURL(pkg, item) -> string, GetItemByURL(url) -> paneui.PackageItem|nil
// PaneManager.CreatePackageItem(pkg, item) -> object|nil, PaneManager.PlaySound(clip, volumeScale)
// PaneManager.Init(), Release(), ExpireUI(), SetUIExpireTime(seconds), SetUICodePath(format)
//
//   local bag = GF.Resource.UI.PaneManager.Show("Bag", "BagWindow", items)
//   GF.Resource.UI.PaneManager.Close("Bag", "BagWindow")

#include "gflua/gflua.h"
#include "ui/pane_manager.h"
#include "ui/ui_lua.h"

namespace GF::Resource::UI {

void BindPaneManager(gflua::Env& env) {
  using M = PaneManager;
  env.Class<PaneManager>("GF.Resource.UI.PaneManager")
      .Static("Init", &M::Init)
      .Static("Release", &M::Release)
      .Static("SetUIExpireTime", &M::SetUIExpireTime)
      .Static("SetUICodePath", &M::SetUICodePath)
      .Static("Show", &M::Show)
      .Static("Close", gflua::Select<void(const std::string&)>(&M::Close))
      .Static("Close", gflua::Select<void(const std::string&, const std::string&)>(&M::Close))
      .Static("Dispose", gflua::Select<void(const std::string&)>(&M::Dispose))
      .Static("Dispose", gflua::Select<void(const std::string&, const std::string&)>(&M::Dispose))
      .Static("DisposeAll", &M::DisposeAll)
      .Static("CloseByLayer", &M::CloseByLayer)
      .Static("CloseAllExcept", &M::CloseAllExcept)
      .Static("CloseTop", &M::CloseTop)
      .Static("CheckTopUI", &M::CheckTopUI)
      .Static("ExpireUI", &M::ExpireUI)
      .Static("FindUI", &M::FindUI)
      .Static("CallFunc", [](const std::string& ui, const std::string& name, gflua::Rest args) { M::CallFunc(ui, name, args); })
      .Static("AddPackage", &M::AddPackage)
      .Static("ReleasePackage", &M::ReleasePackage)
      .Static("AddChild", &M::AddChild)
      .Static("GetItemURL", &M::GetItemURL)
      .Static("GetItemByURL", &M::GetItemByURL)
      .Static("CreatePackageItem", &M::CreatePackageItem)
      .Static("PlaySound", &M::PlaySound);
}

}  // namespace GF::Resource::UI
