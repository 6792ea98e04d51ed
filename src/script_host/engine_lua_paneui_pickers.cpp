// Loaders, combo boxes and popup menus for the scripts.
//
//   local icon = paneui.UILoader()
//   icon:SetSize(96, 96)
//   icon.fill = paneui.LoaderFill.Fit
//   icon.align, icon.verticalAlign = paneui.AlignH.Center, paneui.AlignV.Middle
//   icon.url = "ui://Bag/sword"                    -- an image or component item
//   icon.url = "Icons/hero"                        -- a texture asset, through the resource facade
//   icon.texture = bundle:LoadAsset("ui/icons/hero")
//   quality.items, quality.values = { "Low", "High" }, { "0", "1" }
//   quality:OnChanged(function(context) settings.quality = tonumber(context.data) end)
//   local menu = paneui.PopupMenu()
//   menu:AddItem("Sell", function() shop:Sell(slot) end)
//   menu:Show(slotWidget)

#include <memory>
#include <string>

#include "gflua/gflua.h"
#include "paneui/combo_box.h"
#include "paneui/loader.h"
#include "paneui/popup_list.h"
#include "paneui/popup_menu.h"
#include "script_host/engine_lua.h"
#include "script_host/paneui_shapes.h"

namespace GF {
namespace {

using paneui::UILoader;

// Hands scripts the loader together with the enums its fill, align and verticalAlign properties
// work with. What a loader shows is changed through url or texture; content is registered with a
// getter alone, so a script reads the resulting component there but cannot assign one.
void BindLoaders(gflua::Env& env) {
  // The strings are the names scripts write, as in paneui.LoaderFill.Fit, so changing one breaks
  // scripts while renaming a C++ enumerator does not. An enumerator added to LoaderFill stays out
  // of reach by name until it gets a pair here, and the help text of the fill property repeats the
  // same six names.
  env.Enum<paneui::LoaderFill>("paneui.LoaderFill", {{"None", paneui::LoaderFill::None},
                                                     {"Fit", paneui::LoaderFill::Fit},
                                                     {"Fill", paneui::LoaderFill::Fill},
                                                     {"Stretch", paneui::LoaderFill::Stretch},
                                                     {"FitWidth", paneui::LoaderFill::FitWidth},
                                                     {"FitHeight", paneui::LoaderFill::FitHeight}});
  // The two axes are separate enum types whose middle values differ in name: Center exists here
  // and Middle in AlignV, so paneui.AlignH.Middle names nothing.
  env.Enum<paneui::AlignH>("paneui.AlignH", {{"Left", paneui::AlignH::Left},
                                             {"Center", paneui::AlignH::Center},
                                             {"Right", paneui::AlignH::Right}});
  env.Enum<paneui::AlignV>("paneui.AlignV", {{"Top", paneui::AlignV::Top},
                                             {"Middle", paneui::AlignV::Middle},
                                             {"Bottom", paneui::AlignV::Bottom}});
  // No SetSize is registered on the loader itself, so a call such as icon:SetSize(96, 96) depends
  // on the base class named here.
  env.Class<UILoader>("paneui.UILoader")
      .Base<paneui::UIComponent>()
      .Constructor("a new, empty loader")
      .Property("url", &UILoader::url, &UILoader::SetUrl,
                "what it shows: a \"ui://\" item address or a texture's asset path (\"\" for nothing)")
      .Property("texture", &UILoader::texture, &UILoader::SetTexture, "the texture it shows, or nil")
      .Property("content", &UILoader::content, "the component it shows, or nil")
      .Property("fill", &UILoader::fill, &UILoader::SetFill, "None, Fit, Fill, Stretch, FitWidth or FitHeight")
      .Property("shrinkOnly", &UILoader::shrinkOnly, &UILoader::SetShrinkOnly,
                "whether the fill may only make the content smaller")
      .Property("align", &UILoader::align, &UILoader::SetAlign, "Left, Center or Right")
      .Property("verticalAlign", &UILoader::verticalAlign, &UILoader::SetVerticalAlign, "Top, Middle or Bottom")
      .Property("autoSize", &UILoader::autoSize, &UILoader::SetAutoSize, "whether it takes the content's own size")
      .Method(
          "GetContentRect",
          [](const UILoader& loader) {
            // One copy of the rectangle is taken first, so all four numbers belong to the same
            // moment. They reach the script as plain values and do not follow later changes of the
            // loader; it has to call again after a resize.
            const auto r = loader.contentRect();
            // The order is part of the script interface, because callers unpack by position: local
            // x, y, w, h = icon:GetContentRect().
            return std::make_tuple(r.x, r.y, r.width, r.height);
          },
          "-> number, number, number, number  where the content lies in the loader: x, y, width and height");
}

// The items and values lists run in parallel. With items { "Low", "High" } and values { "0", "1"
// }, choosing the second row gives "1", which a listener can turn into the number 1. With values
// left empty the text itself is the value, so tonumber("High") would give nil.
void BindComboBoxes(gflua::Env& env) {
  using paneui::UIComboBox;
  env.Class<UIComboBox>("paneui.UIComboBox")
      .Base<paneui::UIComponent>()
      .Constructor("a new combo box without choices")
      .Property("items", &UIComboBox::items, &UIComboBox::SetItems, "string[]  the texts of the choices")
      .Property("values", &UIComboBox::values, &UIComboBox::SetValues,
                "string[]  what each choice stands for (the texts when empty)")
      .Property("selectedIndex", &UIComboBox::selectedIndex, &UIComboBox::SetSelectedIndex,
                "the selected choice, -1 for none")
      .Property("value", &UIComboBox::value, &UIComboBox::SetValue, "the selected choice's value")
      .Field("visibleItemCount", &UIComboBox::visibleItemCount, "the most rows the list shows before it scrolls")
      .Property("isOpen", &UIComboBox::isOpen, "whether the list of choices shows")
      .Method("Open", &UIComboBox::Open, "shows the list of choices")
      .Method("Close", &UIComboBox::Close, "closes the list of choices")
      .Method(
          "OnChanged",
          [](UIComboBox& combo, paneui::UIObject::Listener listener) {
            // The event is fixed here, so scripts need not spell its name. The listener arrives by
            // value and is moved on, which spares a second copy of the callable. Nothing is
            // returned, so OnChanged gives the script no handle to the listener.
            combo.AddEventListener(paneui::events::kChanged, std::move(listener));
          },
          "[listener(context)]  called when the player picks another choice (context.data: its value)");
}

// The index AddItem returns is what the calls on a single item take, so a script that wants to
// rename or grey out an item later has to keep it.
void BindPopupMenus(gflua::Env& env) {
  using paneui::PopupMenu;
  // No base is named, so a script cannot use the menu itself as a widget. The list property gives
  // it the component instead: the getter casts the shared pointer to UIComponent, which shares
  // ownership with the menu's own pointer and keeps an empty pointer empty.
  env.Class<PopupMenu>("paneui.PopupMenu")
      .Constructor("a new, empty popup menu")
      .Method("AddItem", &PopupMenu::AddItem, "caption [, callback()] -> integer  adds an item; its index")
      .Method("SetItemText", &PopupMenu::SetItemText, "index, caption  changes an item's caption")
      .Method("SetItemEnabled", &PopupMenu::SetItemEnabled, "index [, enabled]  lets an item be clicked, or greys it out (false)")
      .Method("IsItemEnabled", &PopupMenu::IsItemEnabled, "index -> boolean  whether an item can be clicked")
      .Method("RemoveItem", &PopupMenu::RemoveItem, "index  removes an item")
      .Method("ClearItems", &PopupMenu::ClearItems, "removes every item")
      .Property("itemCount", &PopupMenu::itemCount, "the number of items")
      .Field("width", &PopupMenu::width, "the menu's width")
      .Field("rowHeight", &PopupMenu::rowHeight, "the height of each item")
      .Field("visibleItemCount", &PopupMenu::visibleItemCount, "the most rows it shows before it scrolls")
      .Field("onClosed", &PopupMenu::onClosed, "function() called whenever the menu closes")
      .Method("Show", &PopupMenu::Show, "[target]  shows it under a widget (at the top left without one)")
      .Method("ShowAt", &PopupMenu::ShowAt, "x, y  shows it at a root point")
      .Method("Hide", &PopupMenu::Hide, "closes it")
      .Property("isShown", &PopupMenu::isShown, "whether it shows")
      .Property("list", [](const PopupMenu& menu) { return std::static_pointer_cast<paneui::UIComponent>(menu.list()); },
                "the component it shows in");
}

}  // namespace

// The one function here visible outside the unnamed namespace. The helpers share only env, and
// none uses a type that another registers, so their order among themselves carries no meaning. A
// new helper has to be called here, or its classes never reach the scripts.
void BindEngineUIPickers(gflua::Env& env) {
  BindLoaders(env);
  BindComboBoxes(env);
  BindPopupMenus(env);
}

}  // namespace GF
