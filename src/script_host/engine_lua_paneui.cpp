// The UI toolkit for the scripts (namespace paneui), with the peer members every component carries.
//
// UIObject: o.name, o.text (read/write), o.visible (read/write), o.x, o.y, o.width, o.height,
//           o:SetPosition(x, y), o:SetSize(w, h), o.sortingOrder (read/write), o.parent, o.packageItem,
//           o.isDisposed, o:Dispose(), o:RemoveFromParent()
// UITextField, UIImage (img.texture): UIObjects
// UIComponent: c:AddChild(o), c:RemoveChild(o), c:GetChild(name), c:GetChildAt(i) (from 0), c.numChildren,
//              c:MakeFullScreen(); peer members: c._peerTable (LuaPeerTable, read/write),
//              c.__onConstruct, c.__onDispose (functions, read/write), c:SetLuaPeer(peer), c:LuaChildInit(),
//              c:CallLua(name, ...) -> false (calls the peer's function when there is a peer)
// UIButton: b.sound (item address), b.soundVolumeScale, b:OnClick(fn), b:FireClick()
// UIRoot: UIRoot.inst, root:HitTest(x, y) -> the topmost visible object there, or nil
// UIPackage: UIPackage.GetByName(name), UIPackage.GetItemByURL(url), UIPackage.GetItemURL(pkg, item),
//            UIPackage.CreateObject(pkg, item); pkg.id, pkg.name; PackageItem: item.id, .name, .kind, .url
// DynamicFont: font.name, font:HasFont(); FontManager.GetFont(name)
//
//   local window = GF.Resource.UI.PaneManager.Show("Login", "LoginWindow")
//   window:GetContentPane():GetChild("_btnLogin"):FireClick()

#include <memory>
#include <string>

#include "gflua/gflua.h"
#include "paneui/fonts.h"
#include "paneui/package.h"
#include "paneui/root.h"
#include "script_host/component_peer.h"
#include "script_host/engine_lua.h"

namespace GF {
namespace {

using paneui::UIButton;
using paneui::UIComponent;
using paneui::UIObject;

void BindObjects(gflua::Env& env) {
  env.Class<UIObject>("paneui.UIObject")
      .Field("name", &UIObject::name)
      .Field("text", &UIObject::text)
      .Property("visible", &UIObject::visible, &UIObject::SetVisible)
      .Property("x", &UIObject::x)
      .Property("y", &UIObject::y)
      .Property("width", &UIObject::width)
      .Property("height", &UIObject::height)
      .Method("SetPosition", &UIObject::SetPosition)
      .Method("SetSize", &UIObject::SetSize)
      .Property("sortingOrder", &UIObject::sortingOrder, &UIObject::SetSortingOrder)
      .Property("parent", &UIObject::parent)
      .Property("packageItem", [](const UIObject& o) { return o.packageItem(); })
      .Property("isDisposed", &UIObject::isDisposed)
      .Method("Dispose", &UIObject::Dispose)
      .Method("RemoveFromParent", &UIObject::RemoveFromParent);
  env.Class<paneui::UITextField>("paneui.UITextField").Base<UIObject>();
  env.Class<paneui::UIImage>("paneui.UIImage")
      .Base<UIObject>()
      .Property("texture", [](const paneui::UIImage& image) { return image.texture; });
}

void BindComponents(gflua::Env& env) {
  env.Class<UIComponent>("paneui.UIComponent")
      .Base<UIObject>()
      .Method("AddChild", &UIComponent::AddChild)
      .Method("RemoveChild", &UIComponent::RemoveChild)
      .Method("GetChild", [](const UIComponent& c, const std::string& name) { return c.GetChild(name); })
      .Method("GetChildAt", &UIComponent::GetChildAt)
      .Property("numChildren", &UIComponent::numChildren)
      .Method("MakeFullScreen", &UIComponent::MakeFullScreen)
      .Property(
          "_peerTable", [](const UIComponent& c) { return ComponentPeer::TableOf(c); },
          [](UIComponent& c, std::shared_ptr<LuaPeerTable> peer) { ComponentPeer::Bind(c, std::move(peer)); })
      .Field("__onConstruct", &UIComponent::onConstruct)
      .Field("__onDispose", &UIComponent::onDispose)
      .Method("SetLuaPeer",
              [](UIComponent& c, std::shared_ptr<LuaPeerTable> peer) { ComponentPeer::Bind(c, std::move(peer)); })
      .Method("LuaChildInit", &UIComponent::LuaChildInit)
      .Method("CallLua", [](const UIComponent& c, const std::string& name, gflua::Rest args) {
        if (auto peer = ComponentPeer::TableOf(c)) peer->Call(name, args);
        return false;
      });
  env.Class<UIButton>("paneui.UIButton")
      .Base<UIComponent>()
      .Field("sound", &UIButton::sound)
      .Field("soundVolumeScale", &UIButton::soundVolumeScale)
      .Method("OnClick", &UIButton::AddClickListener)
      .Method("FireClick", &UIButton::FireClick);
  env.Class<paneui::UIRoot>("paneui.UIRoot")
      .Base<UIComponent>()
      .StaticProperty("inst", [] { return paneui::UIRoot::inst(); })
      .Method("HitTest", [](const paneui::UIRoot& root, float x, float y) { return root.HitTest({x, y}); });
}

void BindPackages(gflua::Env& env) {
  using paneui::PackageItem;
  using paneui::UIPackage;
  env.Class<PackageItem>("paneui.PackageItem")
      .Property("id", &PackageItem::id)
      .Property("name", &PackageItem::name)
      .Property("kind", &PackageItem::kind)
      .Property("url", &PackageItem::url);
  env.Class<UIPackage>("paneui.UIPackage")
      .Property("id", &UIPackage::id)
      .Property("name", &UIPackage::name)
      .Static("GetByName", [](const std::string& name) { return UIPackage::GetByName(name); })
      .Static("GetItemByURL", [](const std::string& url) { return UIPackage::GetItemByURL(url); })
      .Static("GetItemURL",
              [](const std::string& pkg, const std::string& item) { return UIPackage::GetItemURL(pkg, item); })
      .Static("CreateObject",
              [](const std::string& pkg, const std::string& item) { return UIPackage::CreateObject(pkg, item); });
  env.Class<paneui::DynamicFont>("paneui.DynamicFont")
      .Field("name", &paneui::DynamicFont::name)
      .Method("HasFont", &paneui::DynamicFont::HasFont);
  env.Class<paneui::FontManager>("paneui.FontManager").Static("GetFont", [](const std::string& name) {
    return paneui::FontManager::GetFont(name);
  });
}

}  // namespace

void BindEngineUI(gflua::Env& env) {
  BindObjects(env);
  BindComponents(env);
  BindPackages(env);
}

}  // namespace GF
