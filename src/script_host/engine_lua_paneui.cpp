// The UI toolkit for the scripts (namespace paneui), with the peer members every component carries.
//
//   local window = GF.Resource.UI.PaneManager.Show("Login", "LoginWindow")
//   window:GetContentPane():GetChild("_btnLogin"):OnClick(function(context) print(context.x, context.y) end)
//   local list = paneui.UIList()
//   list.defaultItem = paneui.UIPackage.GetItemURL("Bag", "Slot")
//   list.itemRenderer = function(index, slot) slot.text = items[index + 1].name end
//   list.numItems = #items

#include <functional>
#include <memory>
#include <string>

#include "gflua/gflua.h"
#include "paneui/controller.h"
#include "paneui/fonts.h"
#include "paneui/package.h"
#include "paneui/rich_text.h"
#include "paneui/root.h"
#include "paneui/scroll_pane.h"
#include "paneui/transition.h"
#include "script_host/engine_lua.h"
#include "script_host/paneui_shapes.h"
#include "script_host/values/vector_convert.h"
#include "ui/component_peer.h"

namespace GF {
namespace {

using paneui::UIComponent;
using paneui::UIObject;

// Binds the base display object and the text, rich text and image classes derived from it.
// Listeners, relations and geometry are bound once on UIObject and reach the others through Base.
void BindObjects(gflua::Env& env) {
  // Position, size, scale and pivot are readable one number at a time but are written in pairs
  // through their Set methods: to move an object across, a script calls o:SetPosition(10, o.y),
  // since x has no setter. visible, touchable, enabled, draggable and sortingOrder do take
  // assignment and run their C++ setter. name, text, color and alpha are bound as data members, so
  // assigning them runs no setter method.
  env.Class<UIObject>("paneui.UIObject")
      .Field("name", &UIObject::name, "the object's name")
      .Field("text", &UIObject::text, "the text shown")
      .Property("visible", &UIObject::visible, &UIObject::SetVisible, "whether it is visible")
      .Property("x", &UIObject::x, "the x position")
      .Property("y", &UIObject::y, "the y position")
      .Property("width", &UIObject::width, "the width")
      .Property("height", &UIObject::height, "the height")
      .Method("SetPosition", &UIObject::SetPosition, "x, y  sets the position")
      .Method("SetSize", &UIObject::SetSize, "width, height  sets the size")
      .Property("scaleX", &UIObject::scaleX, "the scale across")
      .Property("scaleY", &UIObject::scaleY, "the scale down")
      .Method("SetScale", &UIObject::SetScale, "x, y  scales it (and its children) about its pivot")
      .Property("pivotX", &UIObject::pivotX, "the pivot across, a fraction of the width")
      .Property("pivotY", &UIObject::pivotY, "the pivot down, a fraction of the height")
      .Method("SetPivot", &UIObject::SetPivot, "x, y  the point it scales about, in fractions of its size")
      .Property("sortingOrder", &UIObject::sortingOrder, &UIObject::SetSortingOrder, "the drawing order")
      .Property("parent", &UIObject::parent, "the parent component")
      .Property("packageItem", [](const UIObject& o) { return o.packageItem(); }, "the package item it was made from")
      .Property("isDisposed", &UIObject::isDisposed, "whether it was disposed")
      .Method("Dispose", &UIObject::Dispose, "disposes the object")
      .Method("RemoveFromParent", &UIObject::RemoveFromParent, "removes it from its parent")
      .Property("touchable", &UIObject::touchable, &UIObject::SetTouchable, "whether touches stop at it")
      .Property("enabled", &UIObject::enabled, &UIObject::SetEnabled, "false: it and its children get no input")
      .Property("draggable", &UIObject::draggable, &UIObject::SetDraggable,
                "whether a touch drags it (onDragStart, onDragMove, onDragEnd; onDrop on the target)")
      .Field("color", &UIObject::color, "the tint it is drawn with")
      .Field("alpha", &UIObject::alpha, "its opacity, 0 to 1")
      .Method("AddEventListener", [](UIObject& o, const std::string& type, UIObject::Listener listener) {
        // Listeners add up: registering the same function twice does not replace the first.
        // Scripts can remove them only by event type, through RemoveEventListeners, which also
        // drops those added by other scripts for that type.
        o.AddEventListener(type, std::move(listener));
      }, "type, [listener(context)]  adds a function called on an event (\"onClick\", \"onTouchBegin\", ...)")
      .Method("RemoveEventListeners", [](UIObject& o, const std::string& type) { o.RemoveEventListeners(type); },
          "type  removes every listener of an event")
      .Method("OnClick", [](UIObject& o, UIObject::Listener listener) {
        // A shorthand for AddEventListener with the click event, so these listeners sit with the
        // others of that type and are removed together with them.
        o.AddEventListener(paneui::events::kClick, std::move(listener));
      }, "[listener(context)]  adds a function called on a click (nil adds none)")
      .Method("LocalToRoot", [](const UIObject& o, float x, float y) { return o.LocalToRoot({x, y}); },
          "x, y -> Vector2  a point of the object in root coordinates")
      .Method("RootToLocal", [](const UIObject& o, float x, float y) { return o.RootToLocal({x, y}); },
          "x, y -> Vector2  a root point in the object's coordinates")
      .Method("AddRelation", [](UIObject& o, const std::shared_ptr<UIObject>& target, const std::string& types) {
        // The target is handed on as a shared pointer without a check, unlike in RemoveRelation,
        // where it has to be dereferenced. The types string is a comma-separated list, so one call
        // can tie several sides at once.
        o.AddRelation(target, types);
      }, "[target], types  keeps a distance to the target's sides or size (\"right-right,top-top\", \"size\")")
      .Method("RemoveRelation", [](UIObject& o, const std::shared_ptr<UIObject>& target, std::optional<std::string> types) {
        // RemoveRelation takes the target by reference, so a nil target has to be caught before it
        // is dereferenced. In that case nothing is untied and no error is raised.
        if (target) o.RemoveRelation(*target, types.value_or(""));
      }, "[target] [, types]  unties relations to the target (all of them without types)");
  // Adds no member of its own; the text is read and set through the text member of UIObject.
  env.Class<paneui::UITextField>("paneui.UITextField").Base<UIObject>();
  // LinkAt expects a point in the text's own coordinates, while an event's x and y are in root
  // coordinates. In a listener on the text, a script takes context:LocalPosition() and passes its
  // x and y to LinkAt. For plain link clicks OnClickLink saves that step.
  env.Class<paneui::UIRichText>("paneui.UIRichText")
      .Base<paneui::UITextField>()
      .Constructor("a new rich text; its text is markup ([b], [color=#rrggbb], [size=N], [url=target])")
      .Method("LinkAt", [](const paneui::UIRichText& t, float x, float y) { return t.LinkAt({x, y}); },
          "x, y -> string  the link target at a point of the text (\"\" off links)")
      .Method("OnClickLink", [](paneui::UIRichText& t, UIObject::Listener listener) {
        // Registers under the link event, not the click event, so RemoveEventListeners("onClick")
        // leaves these listeners in place.
        t.AddEventListener(paneui::events::kClickLink, std::move(listener));
      }, "[listener(context)]  adds a function called when a link is clicked; context.data is its target");
  // The texture is exposed for reading alone; no setter is bound.
  env.Class<paneui::UIImage>("paneui.UIImage")
      .Base<UIObject>()
      .Property("texture", [](const paneui::UIImage& image) { return image.texture; }, "the texture");
}

// Binds the container class with its Lua peer, then the event context handed to listeners, then
// the root. They meet in input handling: the root finds the object at a point, and a context tells
// a listener where the event began and where the input was.
void BindComponents(gflua::Env& env) {
  // Assigning _peerTable and calling SetLuaPeer both end in ComponentPeer::Bind, so they are
  // interchangeable, and reading _peerTable asks ComponentPeer for the table instead of a member
  // of the component. LuaChildInit fills the peer table with the named children, so the peer
  // should be bound before it is called. The two members with leading underscores, __onConstruct
  // and __onDispose, hold one function each, so a later assignment replaces the earlier one.
  env.Class<UIComponent>("paneui.UIComponent")
      .Base<UIObject>()
      .Method("AddChild", &UIComponent::AddChild, "[child]  adds a child")
      .Method("RemoveChild", &UIComponent::RemoveChild, "[child]  removes a child")
      .Method("GetChild", [](const UIComponent& c, const std::string& name) { return c.GetChild(name); },
          "name -> paneui.UIObject  a child by its name")
      .Method("GetChildAt", &UIComponent::GetChildAt, "index -> paneui.UIObject  a child by its index")
      .Property("numChildren", &UIComponent::numChildren, "the number of children")
      .Method("MakeFullScreen", &UIComponent::MakeFullScreen, "sizes it to the screen")
      .Property(
          "_peerTable", [](const UIComponent& c) { return ComponentPeer::TableOf(c); },
          [](UIComponent& c, std::shared_ptr<LuaPeerTable> peer) { ComponentPeer::Bind(c, std::move(peer)); },
          "the Lua table bound to the component")
      .Field("__onConstruct", &UIComponent::onConstruct, "the Lua function called after construction")
      .Field("__onDispose", &UIComponent::onDispose, "the Lua function called at disposal")
      .Method("SetLuaPeer",
              [](UIComponent& c, std::shared_ptr<LuaPeerTable> peer) { ComponentPeer::Bind(c, std::move(peer)); },
          "[peer]  binds a Lua table to the component")
      .Method("LuaChildInit", &UIComponent::LuaChildInit, "binds the named children to the peer table")
      .Method("CallLua", [](const UIComponent& c, const std::string& name, gflua::Rest args) {
        // The peer is looked up at each call, so a newly bound table takes effect at once. A
        // component without a peer calls nothing and raises no error. The remaining script
        // arguments are passed on as they came.
        if (auto peer = ComponentPeer::TableOf(c)) peer->Call(name, args);
        return false;
      }, "name, ... -> boolean  calls a function of the peer table")
      .Method("AddController", &UIComponent::AddController, "name -> paneui.Controller  a controller of the component")
      .Method("GetController", [](const UIComponent& c, const std::string& name) { return c.GetController(name); },
          "name -> paneui.Controller  a controller by its name")
      .Method("GetTransition",
              [](const UIComponent& c, const std::string& name) { return c.GetTransition(name); },
          "name -> paneui.Transition  a transition by its name")
      .Method("EnableScrolling", &UIComponent::EnableScrolling,
          "direction -> paneui.ScrollPane  makes the children scrollable content")
      .Property("scrollPane", &UIComponent::scrollPane, "its scroll pane, or nil")
      .Property("clipChildren", &UIComponent::clipChildren, &UIComponent::SetClipChildren,
          "whether children show only inside it");
  // sender and initiator differ when a listener sits on a container: for a click on a button
  // inside a panel, a listener on the panel sees the panel as sender and the button as initiator.
  // x and y are root coordinates taken from the input, so they are the same for each listener,
  // while LocalPosition depends on the sender. item and data carry values for particular events,
  // such as the list item of onClickItem.
  env.Class<paneui::EventContext>("paneui.EventContext")
      .Property("sender", &paneui::EventContext::sender, "the object whose listener runs")
      .Property("initiator", &paneui::EventContext::initiator, "the object the event began at")
      .Property("type", &paneui::EventContext::type, "the event (\"onClick\")")
      .Property("x", [](const paneui::EventContext& c) { return c.input().position.x; }, "the input's root x")
      .Property("y", [](const paneui::EventContext& c) { return c.input().position.y; }, "the input's root y")
      .Method("LocalPosition", &paneui::EventContext::LocalPosition,
          "-> Vector2  the input in the sender's coordinates")
      .Property("touchId", [](const paneui::EventContext& c) { return c.input().touchId; },
          "the finger, -1 for the mouse")
      .Property("button", [](const paneui::EventContext& c) { return c.input().button; }, "the mouse button")
      .Property("item", [](const paneui::EventContext& c) { return c.item; }, "the list item of onClickItem")
      .Property("data", [](const paneui::EventContext& c) { return c.data; }, "the event's value (an index, a text)")
      .Method("StopPropagation", &paneui::EventContext::StopPropagation, "the later listeners are not told");
  // HitTest works in root coordinates, so a screen position has to go through ScreenToRoot first
  // and the resulting x and y into HitTest. Passing pixels directly finds the wrong object
  // wherever the two systems differ. inst is a static property, read as paneui.UIRoot.inst without
  // a call.
  env.Class<paneui::UIRoot>("paneui.UIRoot")
      .Base<UIComponent>()
      .StaticProperty("inst", [] { return paneui::UIRoot::inst(); }, "the UI root")
      .Method("HitTest", [](const paneui::UIRoot& root, float x, float y) { return root.HitTest({x, y}); },
          "x, y -> paneui.UIObject  the top touchable object at a root point")
      .Method("ScreenToRoot", [](const paneui::UIRoot& root, float x, float y) { return root.ScreenToRoot({x, y}); },
          "x, y -> Vector2  a screen position (pixels from the bottom left) in root coordinates");
}

// Binds package items, packages and fonts. An item can be reached by package and item name or by
// its address; GetItemURL turns the names into the address and GetItemByURL turns the address into
// the item.
void BindPackages(gflua::Env& env) {
  using paneui::PackageItem;
  using paneui::UIPackage;
  env.Class<PackageItem>("paneui.PackageItem")
      .Property("id", &PackageItem::id, "the item's id")
      .Property("name", &PackageItem::name, "the item's name")
      .Property("kind", &PackageItem::kind, "the item's kind")
      .Property("url", &PackageItem::url, "the item's address");
  // Loading through script functions runs in two steps when it is asynchronous: AddPackage stores
  // the loaders, loadAsyncFunc is later given the item it has to load, and the script answers by
  // passing that same item with the asset to SetItemAsset. The item is what ties an answer to its
  // request, so a loader with several requests open must keep each one's item.
  env.Class<UIPackage>("paneui.UIPackage")
      .Property("id", &UIPackage::id, "the package id")
      .Property("name", &UIPackage::name, "the package name")
      .Static("GetByName", [](const std::string& name) { return UIPackage::GetByName(name); },
          "name -> paneui.UIPackage  a loaded package by name")
      .Static("GetItemByURL", [](const std::string& url) { return UIPackage::GetItemByURL(url); },
          "url -> paneui.PackageItem  the item at an address")
      .Static("GetItemURL",
              [](const std::string& pkg, const std::string& item) { return UIPackage::GetItemURL(pkg, item); },
          "pkgName, itemName -> string  the address of an item")
      .Static("CreateObject",
              [](const std::string& pkg, const std::string& item) { return UIPackage::CreateObject(pkg, item); },
          "pkgName, itemName -> paneui.UIObject  creates an object of an item")
      .Static("CreateObjectAsync", [](const std::string& pkg, const std::string& item,
                                      const std::function<void(const std::shared_ptr<UIObject>&)>& created) {
        // Nothing is returned to the script; the new object arrives through the callback alone, so
        // code that needs it belongs inside that function.
        UIPackage::CreateObjectAsync(pkg, item, created);
      }, "pkgName, itemName [, callback(object)]  hands a new object of an item to the callback")
      .Static("AddPackage", &UIPackage::AddPackageLoadedBy,
          "assetPath [, loadFunc(name, extension, type) [, loadAsyncFunc(name, extension, type, item)]] -> "
          "paneui.UIPackage  adds the package at a folder, its files loaded by the game")
      .Method("SetItemAsset", &UIPackage::SetItemAsset,
          "item, [asset], destroyMethod  the asset an asynchronous loader was asked for");
  // These are the values for the last argument of SetItemAsset. They are passed as C++
  // enumerators, so they follow the enumeration if it is renumbered.
  env.Enum<paneui::DestroyMethod>("paneui.DestroyMethod", {{"Destroy", paneui::DestroyMethod::Destroy},
                                                           {"Unload", paneui::DestroyMethod::Unload},
                                                           {"None", paneui::DestroyMethod::None}});
  // Being registered and being loaded are separate matters: GetFont finds a font by name, and
  // HasFont then tells whether the font itself loaded. A script that depends on the font checks
  // both.
  env.Class<paneui::DynamicFont>("paneui.DynamicFont")
      .Field("name", &paneui::DynamicFont::name, "the font's name")
      .Method("HasFont", &paneui::DynamicFont::HasFont, "-> boolean  whether the font loaded");
  env.Class<paneui::FontManager>("paneui.FontManager").Static("GetFont", [](const std::string& name) {
    return paneui::FontManager::GetFont(name);
  }, "name -> paneui.DynamicFont  a registered font by name");
}

}  // namespace

// Entry point for the UI toolkit bindings. UIObject and UIComponent are registered before the
// widgets, stage and pickers, so the base classes exist by the time those binders run.
void BindEngineUI(gflua::Env& env) {
  BindObjects(env);
  BindComponents(env);
  BindEngineUIWidgets(env);
  BindEngineUIStage(env);
  BindEngineUIPickers(env);
  // Packages come last; their create functions hand out UIObject instances, whose class is
  // registered by then.
  BindPackages(env);
}

}  // namespace GF
