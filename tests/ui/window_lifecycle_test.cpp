// Windows from Lua: the lifecycle order, showing twice, closing and expiry, layers and the top window.

#include "window_fixture.h"

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The two arguments differ in type, a number and a string, so the OnShow records further down show
// that both reach Lua in order.
constexpr const char* kShowLogin = "GF.Resource.UI.PaneManager.Show('Login', 'LoginWindow', 1, 'two')";

// Each Events() check lists only what happened since the one before, so reading the record also
// empties it. Closing runs OnClose alone; OnRelease and Dtor wait for Dispose.
TEST_F(WindowTest, LuaSeesNewThenInitAndShowPerShowThenCloseThenReleaseAndDtor) {
  Run(kShowLogin);
  EXPECT_EQ(Events(),
            "New LoginWindow LoginWindow | base OnInit LoginWindow | base OnShow LoginWindow 1 two | "
            "own OnShow 1 two | bound Log in Welcome nil");
  Run("GF.Resource.UI.PaneManager.Close('Login', 'LoginWindow')");
  EXPECT_EQ(Events(), "base OnClose LoginWindow");
  Run("GF.Resource.UI.PaneManager.Dispose('Login_LoginWindow')");
  EXPECT_EQ(Events(), "base OnRelease LoginWindow | Dtor LoginWindow");
  // After Dispose the window must be gone from both places that held it: the manager's table of
  // open windows and the children of the UI root.
  EXPECT_TRUE(PaneManager::_openedUIs.empty());
  EXPECT_EQ(paneui::UIRoot::inst()->numChildren(), 0);
}

// The second Show finds the window under its key Bag_BagWindow and reuses it. OnInit and OnShow
// run again but New does not, and the package's reference count stays at 1 instead of rising per
// show.
TEST_F(WindowTest, ShowingTwiceKeepsOneWindowAndTheSecondShowGetsTheNewArguments) {
  auto first = PaneManager::Show("Bag", "BagWindow", {gflua::Value(1)});
  // The result is dropped on purpose: this call clears the first show's records, so the next check
  // sees the second show alone.
  Events();
  auto second = PaneManager::Show("Bag", "BagWindow", {gflua::Value("again")});
  EXPECT_EQ(first, second);
  EXPECT_EQ(Events(), "base OnInit BagWindow | base OnShow BagWindow again");
  EXPECT_THAT(PaneManager::_orderedUIs, ElementsAre("Bag_BagWindow"));
  EXPECT_EQ(paneui::UIRoot::inst()->numChildren(), 1);
  EXPECT_EQ(PanePackage::RefCount("Bag"), 1);
}

// The close is stamped at 10. At 69 its age is 59 and the sweep inside UnloadUnusedAssets keeps
// the window; at 70 its age is 60 and the window goes, so the limit itself counts as expired. Its
// packages, Bag and Common, go with it.
TEST_F(WindowTest, AWindowExpiresSixtySecondsAfterItsCloseAtTheNextSweep) {
  Wait(10);
  PaneManager::Show("Bag", "BagWindow", {});
  PaneManager::Close("Bag_BagWindow");
  ASSERT_EQ(PaneManager::_closedAt.at("Bag_BagWindow"), 10);
  Wait(59);
  GF::Resource::AssetsMgr::Inst()->UnloadUnusedAssets();
  EXPECT_TRUE(PaneManager::FindUI("Bag", "BagWindow"));
  Wait(1);
  GF::Resource::AssetsMgr::Inst()->UnloadUnusedAssets();
  EXPECT_FALSE(PaneManager::FindUI("Bag", "BagWindow"));
  EXPECT_FALSE(PanePackage::IsExistPackage("Bag"));
  EXPECT_FALSE(PanePackage::IsExistPackage("Common"));
}

// Show erases the close time, and a window without one is not a candidate for expiry. Hence the
// sweep 120 seconds later, twice the default limit, leaves it alone.
TEST_F(WindowTest, ShowingAgainBeforeExpiryCancelsIt) {
  PaneManager::Show("Bag", "BagWindow", {});
  PaneManager::Close("Bag_BagWindow");
  Wait(30);
  PaneManager::Show("Bag", "BagWindow", {});
  EXPECT_FALSE(PaneManager::_closedAt.count("Bag_BagWindow"));
  Wait(120);
  PaneManager::ExpireUI();
  EXPECT_TRUE(PaneManager::FindUI("Bag", "BagWindow"));
}

TEST_F(WindowTest, TheExpiryTimeCanBeChanged) {
  Run("GF.Resource.UI.PaneManager.SetUIExpireTime(5)");
  PaneManager::Show("Bag", "BagWindow", {});
  PaneManager::Close("Bag_BagWindow");
  Wait(5);
  PaneManager::ExpireUI();
  EXPECT_FALSE(PaneManager::FindUI("Bag", "BagWindow"));
}

// The top key is the front of _orderedUIs. An empty part matches whatever key is there, yet with
// no window at all the answer is false.
TEST_F(WindowTest, CheckTopUIMatchesAnyPartOfTheTopKey) {
  EXPECT_FALSE(PaneManager::CheckTopUI("Bag"));
  PaneManager::Show("Bag", "BagWindow", {});
  for (const char* part : {"Bag", "gWin", "Bag_BagWindow", ""}) EXPECT_TRUE(PaneManager::CheckTopUI(part)) << part;
  EXPECT_FALSE(PaneManager::CheckTopUI("Login"));
  PaneManager::Show("Login", "LoginWindow", {});
  EXPECT_TRUE(Eval("return GF.Resource.UI.PaneManager.CheckTopUI('Login')").ToBoolean());
  EXPECT_FALSE(PaneManager::CheckTopUI("Bag"));
}

// Show puts a key at the front and Close moves it to the back. From [Bag, Login], closing Login
// leaves the order as it is and closing Bag gives [Login, Bag]. CloseTop takes the front without
// asking whether it is already closed, so Login gets a second OnClose and moves behind Bag.
TEST_F(WindowTest, ClosedWindowsQueueInClosingOrderAndCloseTopClosesTheEarliestAgain) {
  PaneManager::Show("Login", "LoginWindow", {});
  PaneManager::Show("Bag", "BagWindow", {});
  EXPECT_THAT(PaneManager::_orderedUIs, ElementsAre("Bag_BagWindow", "Login_LoginWindow"));
  PaneManager::Close("Login_LoginWindow");
  PaneManager::Close("Bag_BagWindow");
  EXPECT_THAT(PaneManager::_orderedUIs, ElementsAre("Login_LoginWindow", "Bag_BagWindow"));
  Events();
  Wait(3);
  PaneManager::CloseTop();
  EXPECT_EQ(Events(), "base OnClose LoginWindow");
  EXPECT_EQ(PaneManager::_closedAt.at("Login_LoginWindow"), 3);  // its expiry starts over
  EXPECT_THAT(PaneManager::_orderedUIs, ElementsAre("Bag_BagWindow", "Login_LoginWindow"));
}

// Only Bag is moved to layer 2, so CloseAllExcept(2) closes Login alone and CloseByLayer(2) then
// closes Bag. A closed window is hidden rather than destroyed, which is why bag can still be read
// at the end.
TEST_F(WindowTest, LayersChooseWhichWindowsClose) {
  auto login = PaneManager::Show("Login", "LoginWindow", {});
  auto bag = PaneManager::Show("Bag", "BagWindow", {});
  Run("GF.Resource.UI.PaneManager.FindUI('Bag', 'BagWindow'):SetUILayer(2)");
  EXPECT_EQ(bag->Layer, 2);
  PaneManager::CloseAllExcept(2);
  EXPECT_TRUE(PaneManager::_closedAt.count("Login_LoginWindow"));
  EXPECT_FALSE(PaneManager::_closedAt.count("Bag_BagWindow"));
  PaneManager::CloseByLayer(2);
  EXPECT_TRUE(PaneManager::_closedAt.count("Bag_BagWindow"));
  EXPECT_FALSE(bag->GetContentPane()->visible());
}

// Greet receives the window instance ahead of 'Ann'. The call for an unknown key is ignored: it
// raises no error and leaves no record.
TEST_F(WindowTest, CallFuncReachesAnOpenWindowWithItsInstanceFirst) {
  PaneManager::Show("Login", "LoginWindow", {});
  Events();
  Run("GF.Resource.UI.PaneManager.CallFunc('Login_LoginWindow', 'Greet', 'Ann')");
  Run("GF.Resource.UI.PaneManager.CallFunc('Nobody_Here', 'Greet', 'Ann')");
  EXPECT_EQ(Events(), "greet Ann LoginWindow");
}

// The window is recorded before its first lifecycle call, so the failed Show leaves Login_Plain in
// the table and at the front of the order.
TEST_F(WindowTest, AWindowModuleWithoutSuperLogsAndFailsAtItsFirstLifecycleCall) {
  scenix::LogCapture log;
  EXPECT_THROW(PaneManager::Show("Login", "Plain", {}), GF::Error);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "请使用UI管理器创建UI Login -> Plain"));
  EXPECT_TRUE(PaneManager::_openedUIs.count("Login_Plain"));
  EXPECT_EQ(PaneManager::_orderedUIs.front(), "Login_Plain");
  // Disposing it fails the same way, and it is gone all the same.
  EXPECT_THROW(PaneManager::Dispose("Login_Plain"), GF::Error);
  EXPECT_FALSE(PaneManager::_openedUIs.count("Login_Plain"));
  EXPECT_FALSE(PanePackage::IsExistPackage("Login"));
}

TEST_F(WindowTest, AWindowWhoseItemIsMissingFailsItsShow) {
  // The lambda returns an empty string when nothing is thrown, so a Show that wrongly succeeds
  // fails the HasSubstr check below.
  const std::string message = [&] {
    try {
      Run("GF.Resource.UI.PaneManager.Show('Bag', 'Ghost')");
    } catch (const gflua::Error& e) {
      return std::string(e.what());
    }
    return std::string();
  }();
  EXPECT_THAT(message, HasSubstr("the package Bag has no component named Ghost"));
  EXPECT_TRUE(PaneManager::_openedUIs.count("Bag_Ghost"));
  // A module that is missing fails before anything is recorded.
  EXPECT_THROW(PaneManager::Show("Bag", "Nowhere", {}), gflua::Error);
  EXPECT_FALSE(PaneManager::_openedUIs.count("Bag_Nowhere"));
}

// The calls cover a nil name, an unknown key, a nil parent and an argument of the wrong type. Each
// must surface as gflua::Error.
TEST_F(WindowTest, BadArgumentsFromLuaAreLuaErrors) {
  for (const char* call : {"GF.Resource.UI.PaneManager.Show(nil, 'x')", "GF.Resource.UI.PaneManager.Dispose('None_Here')",
                           "GF.Resource.UI.PaneManager.AddChild(nil, 'Bag', 'BagSlot')",
                           "GF.Resource.UI.PaneManager.CheckTopUI({})"}) {
    EXPECT_THROW(Run(call), gflua::Error) << call;
  }
  Run("GF.Resource.UI.PaneManager.Dispose('None', 'Here')");  // the two-name form ignores it
}

}  // namespace
}  // namespace ui_test
