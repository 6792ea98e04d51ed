// The toolkit's widgets for the scripts: buttons, lists, scroll panes, inputs, bars and controllers.
//
//   local list = paneui.UIList()
//   list.defaultItem = paneui.UIPackage.GetItemURL("Bag", "Slot")
//   list:SetVirtual()
//   list.itemRenderer = function(index, slot) slot.text = items[index + 1].name end
//   list.numItems = #items
//   list:AddEventListener("onClickItem", function(context) print("picked", context.data) end)
//   window:GetController("tabs"):OnChanged(function(c) print(c.selectedPage) end)

#include <memory>
#include <string>

#include "gflua/gflua.h"
#include "paneui/button.h"
#include "paneui/controller.h"
#include "paneui/list.h"
#include "paneui/progress.h"
#include "paneui/scroll_pane.h"
#include "paneui/text_input.h"
#include "paneui/transition.h"
#include "script_host/engine_lua.h"
#include "script_host/paneui_shapes.h"
#include "script_host/values/vector_convert.h"

namespace GF {
namespace {

using paneui::Controller;
using paneui::ScrollPane;
using paneui::UIButton;
using paneui::UIList;

// Covers the button class and its two enums, of which scripts assign one and only read the other:
// mode is a writable field, while state has a getter alone.
void BindButtons(gflua::Env& env) {
  // Assigning Radio to mode names neither a controller nor a page. SetRadio takes both, so it is
  // the call that ties a button to a page.
  env.Enum<UIButton::Mode>(
      "paneui.ButtonMode",
      {{"Common", UIButton::Mode::Common}, {"Check", UIButton::Mode::Check}, {"Radio", UIButton::Mode::Radio}});
  // These names serve comparisons such as button.state == paneui.ButtonState.Down. A script cannot
  // force a state by assignment; it changes selected, which goes through SetSelected, or calls
  // FireClick.
  env.Enum<UIButton::State>("paneui.ButtonState", {{"Up", UIButton::State::Up},
                                                   {"Over", UIButton::State::Over},
                                                   {"Down", UIButton::State::Down},
                                                   {"Disabled", UIButton::State::Disabled},
                                                   {"Selected", UIButton::State::Selected}});
  env.Class<UIButton>("paneui.UIButton")
      .Base<paneui::UIComponent>()
      .Constructor("a new button")
      .Field("sound", &UIButton::sound, "the sound a click plays")
      .Field("soundVolumeScale", &UIButton::soundVolumeScale, "the click sound's volume")
      .Field("mode", &UIButton::mode, "Common, Check (toggles) or Radio (a page of a controller)")
      .Property("selected", &UIButton::selected, &UIButton::SetSelected, "whether it is selected")
      .Property("state", &UIButton::state, "Up, Over, Down, Disabled or Selected, as drawn")
      .Method("SetRadio", &UIButton::SetRadio, "[controller], page  makes it the radio button of a page")
      .Method("FireClick", &UIButton::FireClick, "clicks the button as a tap would");
}

// Setting numItems is what makes and renders the rows, so defaultItem, itemProvider and
// itemRenderer belong before it, as in the example at the top. Row indexes start at 0 while Lua
// tables start at 1, hence items[index + 1] there: with three entries the renderer sees 0, 1 and 2
// and reads items[1] to items[3].
void BindLists(gflua::Env& env) {
  env.Enum<UIList::Layout>(
      "paneui.ListLayout",
      {{"Column", UIList::Layout::Column}, {"Row", UIList::Layout::Row}, {"Grid", UIList::Layout::Grid}});
  // These values go into the selectionMode field. The selection itself is read in two ways:
  // selectedIndex gives one number, -1 for none, while GetSelection gives all the indexes, which
  // matters once Multiple is set.
  env.Enum<UIList::Selection>("paneui.ListSelection", {{"None", UIList::Selection::None},
                                                       {"Single", UIList::Selection::Single},
                                                       {"Multiple", UIList::Selection::Multiple}});
  // The layout property has a getter alone because a change also needs a column count, which
  // SetLayout takes along with it. GetSelection is wrapped in a lambda whose deduced return type
  // is a plain value, so the script's table is built from a copy even if selection() returns a
  // reference.
  env.Class<UIList>("paneui.UIList")
      .Base<paneui::UIComponent>()
      .Constructor("a new, empty list")
      .Field("defaultItem", &UIList::defaultItem, "the address each row is made from by default")
      .Field("lineGap", &UIList::lineGap, "the space between rows")
      .Field("columnGap", &UIList::columnGap, "the space between columns")
      .Field("itemRenderer", &UIList::itemRenderer, "function(index, item) that fills a row")
      .Field("itemProvider", &UIList::itemProvider, "function(index) -> address of the row's item, or \"\"")
      .Field("selectionMode", &UIList::selectionMode, "None, Single or Multiple")
      .Property("numItems", &UIList::numItems, &UIList::SetNumItems,
                "the number of rows; setting it makes and renders them")
      .Property("layout", &UIList::layout, "Column, Row or Grid")
      .Method(
          "SetLayout",
          [](UIList& list, UIList::Layout layout, std::optional<int> columns) {
            // The optional lets scripts leave the count out, and 1 then stands in for it. The
            // previous count is not kept: after SetLayout(Grid, 4), a later SetLayout(Grid) passes
            // 1, so a script that wants four columns has to say so each time.
            list.SetLayout(layout, columns.value_or(1));
          },
          "layout [, columns]  lays the items out in a column, a row or a grid")
      .Method("SetVirtual", &UIList::SetVirtual, "scrolls and makes only the items in view")
      .Property("isVirtual", &UIList::isVirtual, "whether it makes only the items in view")
      .Property("madeItems", &UIList::madeItems, "how many items it has made (shown and pooled)")
      .Property("selectedIndex", &UIList::selectedIndex, &UIList::SetSelectedIndex, "the first selected index, or -1")
      .Method(
          "GetSelection", [](const UIList& list) { return list.selection(); }, "-> integer[]  the selected indexes")
      .Method("AddSelection", &UIList::AddSelection, "index  selects an item")
      .Method("RemoveSelection", &UIList::RemoveSelection, "index  deselects an item")
      .Method("ClearSelection", &UIList::ClearSelection, "deselects every item")
      .Method("ItemAt", &UIList::ItemAt, "index -> paneui.UIObject  the item shown for an index, or nil")
      .Method("ScrollToView", &UIList::ScrollToView, "index  scrolls until the item shows");
}

// Scripts get no constructor for a scroll pane, so they work on panes handed to them. posX and
// posY have getters alone; moving goes through SetPosition, which takes both axes, so to scroll on
// one axis a script passes the current value of the other.
void BindScrolling(gflua::Env& env) {
  env.Enum<paneui::ScrollDirection>("paneui.ScrollDirection", {{"Vertical", paneui::ScrollDirection::Vertical},
                                                               {"Horizontal", paneui::ScrollDirection::Horizontal},
                                                               {"Both", paneui::ScrollDirection::Both}});
  env.Class<ScrollPane>("paneui.ScrollPane")
      .Property("posX", &ScrollPane::posX, "the horizontal scroll position")
      .Property("posY", &ScrollPane::posY, "the vertical scroll position")
      .Method("SetPosition", &ScrollPane::SetPosition, "x, y  scrolls there (kept inside the ends)")
      .Property("contentSize", &ScrollPane::contentSize, "the size of what scrolls")
      .Property("viewSize", &ScrollPane::viewSize, "the size of the view")
      .Property("isDragging", &ScrollPane::isDragging, "whether a finger drags it")
      .Property("isMoving", &ScrollPane::isMoving, "whether it coasts or springs back")
      .Method(
          "ScrollToView",
          [](ScrollPane& pane, const std::shared_ptr<paneui::UIObject>& child) {
            // The pane's own ScrollToView takes a reference, so an empty pointer must be stopped
            // before the dereference. A nil child is ignored without an error, which lets a script
            // pass the result of a failed lookup.
            if (child) pane.ScrollToView(*child);
          },
          "[child]  scrolls until a child shows");
}

// Text inputs, progress bars and sliders each get their own class. The slider names the progress
// bar as its base, so it is registered after it.
void BindInputs(gflua::Env& env) {
  using paneui::UITextInput;
  // focused is registered with a getter alone, so a script asks for the focus through RequestFocus
  // and cannot drop it by assigning false. The multiline field also bears on OnSubmit: when it is
  // set, Return breaks the line instead of submitting.
  env.Class<UITextInput>("paneui.UITextInput")
      .Base<paneui::UITextField>()
      .Constructor("a new, empty text input")
      .Field("placeholder", &UITextInput::placeholder, "shown while the text is empty")
      .Field("maxLength", &UITextInput::maxLength, "the most characters it takes; 0 for no limit")
      .Field("multiline", &UITextInput::multiline, "whether Return breaks the line instead of submitting")
      .Field("password", &UITextInput::password, "whether it shows dots for the characters")
      .Field("editable", &UITextInput::editable, "whether the player can type into it")
      .Property("focused", &UITextInput::focused, "whether typed text goes to it")
      .Method("RequestFocus", &UITextInput::RequestFocus, "sends typed text to it")
      .Method(
          "OnChanged",
          [](UITextInput& input, paneui::UIObject::Listener listener) {
            // Uses the same kChanged event as the combo box and the slider, so a change to that
            // constant reaches the OnChanged of all three.
            input.AddEventListener(paneui::events::kChanged, std::move(listener));
          },
          "[listener(context)]  called after each change (context.data: the text)")
      .Method(
          "OnSubmit",
          [](UITextInput& input, paneui::UIObject::Listener listener) {
            // Submitting is an event apart from changing, so a script that wants both the running
            // text and the final one registers two listeners.
            input.AddEventListener(paneui::events::kSubmit, std::move(listener));
          },
          "[listener(context)]  called on Return (context.data: the text)");
  using paneui::UIProgressBar;
  // min and max have getters alone, and SetRange takes both ends in one call. That avoids a
  // reversed range on the way: going from 0..100 to 200..300 one end at a time, lowest first,
  // would pass through 200..100.
  env.Class<UIProgressBar>("paneui.UIProgressBar")
      .Base<paneui::UIComponent>()
      .Constructor("a new progress bar, 0 of 0..100")
      .Property("value", &UIProgressBar::value, &UIProgressBar::SetValue, "the value, kept within min and max")
      .Property("min", &UIProgressBar::min, "the lowest value")
      .Property("max", &UIProgressBar::max, "the highest value")
      .Method("SetRange", &UIProgressBar::SetRange, "min, max  the range of values")
      .Property("fraction", &UIProgressBar::fraction, "where the value lies, 0 to 1");
  // Only what a slider adds is registered here. value, min, max, SetRange and fraction come from
  // the progress bar's registration, so slider.value = 50 runs through UIProgressBar::SetValue.
  // OnChanged belongs to the slider alone; a plain bar has none.
  env.Class<paneui::UISlider>("paneui.UISlider")
      .Base<UIProgressBar>()
      .Constructor("a new slider, 0 of 0..100")
      .Field("wholeNumbers", &paneui::UISlider::wholeNumbers, "whether dragging gives whole numbers only")
      .Method(
          "OnChanged",
          [](paneui::UISlider& slider, paneui::UIObject::Listener listener) {
            slider.AddEventListener(paneui::events::kChanged, std::move(listener));
          },
          "[listener(context)]  called when dragging changes the value");
}

// Scripts play and stop transitions but get no constructor for them. Stop treats a missing
// argument as true, so Stop() equals Stop(true), and only an explicit false asks it not to
// complete.
void BindTransitions(gflua::Env& env) {
  using paneui::Transition;
  env.Class<Transition>("paneui.Transition")
      .Field("name", &Transition::name, "the transition's name")
      .Method("Play",
              [](Transition& t, const std::shared_ptr<paneui::UIComponent>& owner, std::function<void()> done) {
                // A nil component raises a script error here, where ScrollPane.ScrollToView merely
                // ignores a nil child. Returning quietly would leave onComplete uncalled, and a
                // script waiting for it would stall without a hint. The check also has to come
                // before the dereference below.
                if (!owner) throw gflua::Error("Transition.Play: the component is nil");
                // Play receives the component by reference, so this call hands on no share of its
                // ownership.
                t.Play(*owner, std::move(done));
              },
              "[component] [, onComplete()]  plays it on the component's children from the start")
      .Method("Stop", [](Transition& t, std::optional<bool> complete) { t.Stop(complete.value_or(true)); },
              "[complete]  ends it now (by default at its end, with its callback)")
      .Property("playing", &Transition::playing, "whether it plays")
      .Property("length", &Transition::length, "seconds from the start to the end of the last step");
}

// selectedIndex and selectedPage are two ways to the same selection, by number and by name. The
// setter of selectedPage is a lambda so that anything SetSelectedPage returns is dropped. Unlike
// the widgets' OnChanged, the one here binds AddChangedListener, and its listener gets the
// controller itself instead of an event context, so it reads c.selectedPage directly.
void BindControllers(gflua::Env& env) {
  env.Class<Controller>("paneui.Controller")
      .Field("name", &Controller::name, "the controller's name")
      .Property("pageCount", &Controller::pageCount, "the number of pages")
      .Property("selectedIndex", &Controller::selectedIndex, &Controller::SetSelectedIndex, "the selected page")
      .Property("previousIndex", &Controller::previousIndex, "the page selected before")
      .Property(
          "selectedPage", &Controller::selectedPage,
          [](Controller& c, const std::string& page) { c.SetSelectedPage(page); }, "the selected page's name")
      .Method("AddPage", &Controller::AddPage, "name  adds a page")
      .Method("OnChanged", &Controller::AddChangedListener, "[listener(controller)]  called when the page changes")
      .Method(
          "SetPageVisible",
          [](Controller& c, const std::shared_ptr<paneui::UIObject>& target, int page, bool shown) {
            // The look names only visible, so its other members keep their defaults. The page
            // number is passed on as the script gave it, with no shift for Lua's counting from 1.
            c.SetLook(target, page, {.visible = shown});
          },
          "[object], page [, visible]  shows or hides an object on a page")
      .Method(
          "SetPagePosition",
          [](Controller& c, const std::shared_ptr<paneui::UIObject>& target, int page, float x, float y) {
            // Both coordinates go into one Vector2, so a script cannot place just one axis.
            // SetPagePosition(icon, 1, 40, 12) builds a look with position (40, 12) for page 1 and
            // names no visibility or colour.
            c.SetLook(target, page, {.position = scenix::Vector2{x, y}});
          },
          "[object], page, x, y  places an object on a page")
      .Method(
          "SetPageColor",
          [](Controller& c, const std::shared_ptr<paneui::UIObject>& target, int page, scenix::Color color) {
            // Follows the same pattern with only the colour named. A further per-page setting
            // would need its own method like these three, since scripts never see the look
            // structure itself.
            c.SetLook(target, page, {.color = color});
          },
          "[object], page, color  tints an object on a page");
}

}  // namespace

// The widgets' single entry point. No helper uses a type that another one registers, so they can
// be reordered; the one dependency, slider on progress bar, lies inside BindInputs.
void BindEngineUIWidgets(gflua::Env& env) {
  BindButtons(env);
  BindLists(env);
  BindScrolling(env);
  BindInputs(env);
  BindTransitions(env);
  BindControllers(env);
}

}  // namespace GF
