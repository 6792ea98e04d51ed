// The toolkit's widgets as a game's scripts use them, on a stepped clock: the toolkit's update runs as
// the engine's frame service, and touches are fed to it frame by frame in root units.

#include "paneui/stage.h"
#include "paneui/timers.h"
#include "window_fixture.h"

namespace ui_test {
namespace {

class WidgetsLuaTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    paneui::Stage::AttachToEngine();
    Run(R"(
      function OnRoot(widget, name, x, y, width, height)
        widget.name = name
        widget:SetPosition(x, y)
        widget:SetSize(width, height)
        paneui.UIRoot.inst:AddChild(widget)
        return widget
      end
    )");
  }
  // `frames` engine frames of 1/32 s each (a step that floats hold exactly).
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) Wait(1.0 / 32);
  }
  // One toolkit frame of a finger at a root point.
  static void Touch(paneui::PointerSample::Phase phase, float x, float y) {
    paneui::StageInput input;
    input.pointers.push_back({0, phase, {x, y}});
    input.deltaTime = 1.0f / 60;
    paneui::Stage::inst().Update(input);
  }
  static void Tap(float x, float y) {
    Touch(paneui::PointerSample::Phase::Began, x, y);
    Touch(paneui::PointerSample::Phase::Ended, x, y);
  }
};

TEST_F(WidgetsLuaTest, TimersFromLuaFireInStepWithTheSteppedClock) {
  Run(R"(
    local timers = paneui.Timers.inst
    frame = 0
    ticker = timers:AddUpdate(function() frame = frame + 1 end)
    Record("id", timers:Add(0.125, 2, function() Record("twice", frame) end) > 0)
    timers:CallLater(function() Record("later", frame) end)
    Record("nil callback", timers:Add(1, 0, nil))
  )");
  Frames(12);
  EXPECT_EQ(Events(), "id true | nil callback 0 | later 1 | twice 4 | twice 8");
  Run("paneui.Timers.inst:Remove(ticker)");
  Frames(3);
  EXPECT_EQ(Eval("return frame").As<int>(), 12);
  EXPECT_EQ(Eval("return paneui.Timers.inst.count").As<int>(), 0);
  EXPECT_THROW(Run("paneui.Timers.inst:Add(-1, 0, function() end)"), gflua::LuaError);
}

TEST_F(WidgetsLuaTest, DisposingTheEnvironmentStopsItsTimersAndClosesItsMenus) {
  Run(R"(
    paneui.Timers.inst:Add(0.5, 0, function() Record("old scripts") end)
    menu = paneui.PopupMenu()
    menu:AddItem("Sell", function() end)
    menu:ShowAt(10, 10)
  )");
  auto dispose = GF::Seams().disposeLua();
  while (dispose->MoveNext()) Wait(0.5);
  EXPECT_EQ(paneui::Timers::inst().count(), 0u);
  EXPECT_EQ(paneui::UIRoot::inst()->GetChild("PopupMenu"), nullptr);
}

TEST_F(WidgetsLuaTest, ALoaderShowsPackageItemsAndTexturesOfTheResourceFacade) {
  Run(R"(
    GF.Resource.UI.PaneManager.Show("Bag", "BagWindow")  -- adds the package
    Events = {}
    loader = paneui.UILoader()
    loader:SetSize(100, 50)
    loader.fill = paneui.LoaderFill.Fit
    loader.align = paneui.AlignH.Center
    loader.url = "ui://Bag/slot"
    Record("image", loader.texture.width, loader:GetContentRect())
    loader.url = paneui.UIPackage.GetItemURL("Bag", "BagSlot")
    Record("component", loader.content.name, loader.content.width, loader.texture == nil)
    loader.url = "UI/Bag/slot"
    Record("asset", loader.texture ~= nil, loader.content == nil)
    loader.url = ""
    Record("empty", loader.texture == nil, loader.content == nil)
  )");
  EXPECT_EQ(Events(), "image 72 25.0 0.0 50.0 50.0 | component BagSlot 50.0 true | asset true true | empty true true");
  EXPECT_THROW(Run("loader.fill = 'fit'"), gflua::LuaError);
}

TEST_F(WidgetsLuaTest, AComboIsPickedByTapsAndAPopupMenuClosesOnATapOutside) {
  Run(R"(
    combo = OnRoot(paneui.UIComboBox(), "quality", 100, 100, 120, 30)
    combo.items = { "Low", "Medium", "High" }
    combo.values = { "0", "1", "2" }
    combo:OnChanged(function(context) Record("picked", context.data, combo.selectedIndex, combo.text) end)
    menu = paneui.PopupMenu()
    menu:AddItem("Sell", function() Record("sold") end)
    menu:AddItem("Keep", function() Record("kept") end)
    menu.onClosed = function() Record("menu closed") end
  )");
  Tap(150, 115);
  EXPECT_TRUE(Eval("return combo.isOpen").As<bool>());
  Tap(150, 130 + 2 * 30 + 15);  // the third row under the field
  Tap(150, 115);
  Tap(800, 500);  // outside: closed, nothing picked
  EXPECT_FALSE(Eval("return combo.isOpen").As<bool>());
  EXPECT_EQ(Events(), "picked 2 2 High");

  Run("menu:ShowAt(400, 300)");
  Tap(50, 600);
  Run("menu:Show(combo)");
  EXPECT_TRUE(Eval("return menu.isShown").As<bool>());
  Tap(150, 130 + 40 + 20);  // "Keep", under the combo box
  EXPECT_EQ(Events(), "menu closed | menu closed | kept");
  EXPECT_THROW(Run("combo.selectedIndex = 7"), gflua::LuaError);
  EXPECT_THROW(Run("menu:SetItemText(5, 'x')"), gflua::LuaError);
}

TEST_F(WidgetsLuaTest, ADraggedWidgetIsDroppedOntoATarget) {
  Run(R"(
    slot = OnRoot(paneui.UIButton(), "slot", 800, 400, 100, 100)
    card = OnRoot(paneui.UIButton(), "card", 600, 100, 80, 80)
    card.draggable = true
    card:AddEventListener("onDragEnd", function() Record("card at", card.x, card.y) end)
    card:OnClick(function() Record("clicked") end)
    slot:AddEventListener("onDrop", function(context) Record("slot got", context.item.name) end)
  )");
  Touch(paneui::PointerSample::Phase::Began, 620, 120);
  for (int step = 1; step <= 5; ++step) Touch(paneui::PointerSample::Phase::Held, 620 + 40 * step, 120 + 60 * step);
  Touch(paneui::PointerSample::Phase::Ended, 820, 420);
  EXPECT_EQ(Events(), "slot got card | card at 800.0 400.0");
}

}  // namespace
}  // namespace ui_test
