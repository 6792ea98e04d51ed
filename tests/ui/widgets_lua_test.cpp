// The toolkit's widgets as a game's scripts use them, on a stepped clock: the toolkit's update runs as
// the engine's frame service, and touches are fed to it frame by frame in root units.

#include "paneui/stage.h"
#include "window_fixture.h"

namespace ui_test {
namespace {

class WidgetsLuaTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    paneui::Stage::AttachToEngine();
  }
  // `frames` engine frames of 1/32 s each (a step that floats hold exactly).
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) Wait(1.0 / 32);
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

}  // namespace
}  // namespace ui_test
