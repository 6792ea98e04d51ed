// PaneUtils and the window manager's helpers: sounds, extensions, fonts, module paths, widgets.

#include "paneui/button.h"
#include "paneui/stage.h"
#include "scenix/log.h"
#include "scenix/player_prefs.h"
#include "shell/main.h"
#include "window_fixture.h"

namespace ui_test {
namespace {

using ::testing::HasSubstr;

// Opens the login window and returns its button, or null when the child is absent or is no
// UIButton.
std::shared_ptr<paneui::UIButton> LoginButton() {
  auto login = PaneManager::Show("Login", "LoginWindow", {});
  return std::dynamic_pointer_cast<paneui::UIButton>(login->GetContentPane()->GetChild("_btnLogin"));
}

TEST_F(WindowTest, AButtonSoundGoesToTheGlobalSoundManagerWhenThereIsOne) {
  auto button = LoginButton();
  ASSERT_TRUE(button);
  // Reading the events also empties the list, so what opening the window recorded stays out of the
  // later comparison.
  Events();
  // The global table takes the module as its metatable but carries its own label, so the event's
  // first word tells which of the two played the sound.
  Run("SoundManager = setmetatable({ label = 'global' }, require 'Resources.Sound.SoundManager')");
  Run("GF.Resource.UI.PaneManager.FindUI('Login', 'LoginWindow'):GetContentPane():GetChild('_btnLogin'):FireClick()");
  EXPECT_EQ(Events(), "global plays 0.50 s at 1.0");
}

TEST_F(WindowTest, WithoutAGlobalTheSoundManagerModuleIsMadeOnceAndKept) {
  auto button = LoginButton();
  Events();
  button->FireClick();
  button->FireClick();
  EXPECT_EQ(Events(), "module plays 0.50 s at 1.0 | module plays 0.50 s at 1.0");
  // Two clicks but one load: the second click used the table kept from the first.
  EXPECT_EQ(Eval("return SoundManagerLoads").As<int>(), 1);
}

TEST_F(WindowTest, AClickWhoseSoundCannotPlayStillReachesItsListenersAndIsLoggedOnce) {
  auto button = LoginButton();
  int clicks = 0;
  button->AddClickListener([&](const auto&) { ++clicks; });
  scenix::LogCapture log;
  PaneUtils::PlayClip = nullptr;
  button->FireClick();
  button->FireClick();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(log.Count(scenix::LogLevel::Warning), 1);
  PaneUtils::ConnectToolkitSounds();  // a player installed again logs its own failure again
  PaneUtils::PlayClip = [](std::shared_ptr<scenix::AudioClip> clip, float volume) {
    PaneManager::PlaySound(clip, volume);
  };
  PaneManager::CurrentLuaEnv = [] { return nullptr; };
  button->FireClick();
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(log.Count(scenix::LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Warning, "no Lua environment"));
}

TEST_F(WindowTest, ScriptsMayReplaceTheSoundCallback) {
  auto button = LoginButton();
  Events();
  Run("PaneUtils.PlayClip = function(clip, volume) Record('replaced', volume) end");
  button->soundVolumeScale = 0.5f;
  // The callback receives the volume with the button's scale already applied: 0.5 here, where an
  // unscaled click gives 1.0.
  button->FireClick();
  EXPECT_EQ(Events(), "replaced 0.5");
}

TEST_F(WindowTest, AWidgetAddedWithAddChildCarriesItsExtensionPeerAndKeepsItsPackage) {
  auto bag = PaneManager::Show("Bag", "BagWindow", {});
  Events();
  // The extension is registered before AddChild creates the widget, because the peer is attached
  // while the object is being made.
  Run(R"(
    local M = GF.Resource.UI.PaneManager
    PaneUtils.SetExtension(M.GetItemURL('Bag', 'BagSlot'), 'UIComponent', require 'UI.BagSlot')
    Slot = M.AddChild(M.FindUI('Bag', 'BagWindow'), 'Bag', 'BagSlot'))");
  EXPECT_EQ(Events(), "Extend ui://bags | Ctor BagSlot 0");
  EXPECT_EQ(bag->GetContentPane()->GetChild("BagSlot")->parent(), bag->GetContentPane());
  EXPECT_TRUE(Eval("return Slot._peerTable:GetTable().component == Slot").ToBoolean());
  // Calling a function that the peer does not have yields a false value instead of an error.
  EXPECT_FALSE(Eval("return Slot:CallLua('Nothing')").ToBoolean());
  // The window and the widget each hold Bag.
  EXPECT_EQ(PanePackage::RefCount("Bag"), 2);
  // Disposing the window also disposes the widget inside it, but gives back only the window's hold
  // on Bag: 2 becomes 1, so the package stays. The explicit release below takes it to 0 and
  // removes it.
  PaneManager::Dispose("Bag_BagWindow");
  EXPECT_THAT(Events(), HasSubstr("slot Dtor"));
  EXPECT_TRUE(PanePackage::IsExistPackage("Bag"));
  PaneManager::ReleasePackage("Bag");
  EXPECT_FALSE(PanePackage::IsExistPackage("Bag"));
}

TEST_F(WindowTest, ComponentsCarryTheirPeerMembersForLua) {
  PaneManager::AddPackage("Bag");
  Events();
  // Does by hand what the extension does for a created widget: make the peer, attach it, then let
  // it pick up the children. The order matters, since LuaChildInit fills the peer that SetLuaPeer
  // attached.
  Run(R"(
    local slot = paneui.UIPackage.CreateObject("Bag", "BagSlot")
    local peer = GF.LuaModule.Inst:GetPeerTable(require "UI.BagSlot", slot, "by hand")
    slot:SetLuaPeer(peer)
    slot:LuaChildInit()
    slot.__onDispose = function() Record("onDispose", peer:IsDisposed(), slot._peerTable) end
    Record("bound", peer:GetTable()._txtCount.text, tostring(peer:GetTable().bg))
    slot:Dispose()
    slot:Dispose())");
  // The peer is torn down first, so __onDispose already sees it disposed and _peerTable as nil.
  // The second Dispose adds no event.
  EXPECT_EQ(Events(), "Extend by hand | bound 0 nil | slot Dtor | onDispose true nil");
  // Balances the AddPackage above, as no window holds the package here.
  PaneManager::ReleasePackage("Bag");
}

TEST_F(WindowTest, ListsClicksAndObjectCallbacksTellLuaWhatTheyMade) {
  PaneManager::AddPackage("Bag");
  Events();
  // The default item and the renderer are set before numItems, because setting the count is what
  // builds and renders the rows.
  Run(R"(
    local list = paneui.UIList()
    list.defaultItem = paneui.UIPackage.GetItemURL("Bag", "BagSlot")
    list.itemRenderer = function(index, slot) Record("row", index, slot.name) end
    list.numItems = 2
    paneui.UIPackage.CreateObjectAsync("Bag", "BagSlot", function(object) Record("made", object.name) end)
    local button = paneui.UIButton()
    button.name = "_btnUse"
    button:OnClick(function(context) Record("click", context.type, context.sender.name) end)
    button:FireClick())");
  // Rows are numbered from 0. The callback of CreateObjectAsync has also run by now, although no
  // frame was stepped in between.
  EXPECT_EQ(Events(), "row 0 BagSlot | row 1 BagSlot | made BagSlot | click onClick _btnUse");
  PaneManager::ReleasePackage("Bag");
}

TEST_F(WindowTest, ScriptsTieWidgetsByRelationsAndScaleThem) {
  Run(R"(
    panel = paneui.UIButton()
    panel:SetSize(200, 100)
    paneui.UIRoot.inst:AddChild(panel)
    badge = paneui.UIButton()
    badge:SetSize(20, 20)
    badge:SetPosition(170, 10)
    panel:AddChild(badge)
    badge:AddRelation(panel, "right-right,top-top")
    panel:SetSize(300, 100))");
  paneui::Stage::inst().Update(paneui::StageInput{});
  Run(R"(
    Record("badge", badge.x, badge.y)
    badge:RemoveRelation(panel)
    panel:SetSize(200, 100)
    badge:SetPivot(0.5, 0.5)
    badge:SetScale(2, 3)
    Record("scaled", badge.scaleX, badge.scaleY, badge.pivotX))");
  paneui::Stage::inst().Update(paneui::StageInput{});
  Run(R"(Record("untied", badge.x))");
  EXPECT_EQ(Events(), "badge 270.0 10.0 | scaled 2.0 3.0 0.5 | untied 270.0");
  EXPECT_THROW(Run(R"(badge:AddRelation(panel, "diagonal"))"), gflua::Error);
  EXPECT_THROW(Run(R"(badge:AddRelation(nil, "size"))"), gflua::Error);
  Run("panel:Dispose()");
}

TEST_F(WindowTest, AddChildOfAMissingItemLogsAndFails) {
  auto bag = PaneManager::Show("Bag", "BagWindow", {});
  scenix::LogCapture log;
  // The failure shows up twice: as an exception for the caller and as a logged error that names
  // the package and the item.
  EXPECT_THROW(PaneManager::AddChild(bag, "Bag", "Nothing"), GF::ArgumentError);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "添加子对象失败！Bag->Nothing"));
}

TEST_F(WindowTest, AnExtensionNeedsAComponentBaseType) {
  // The call goes through a script, so the failure reaches C++ as a Lua error.
  EXPECT_THROW(Run("PaneUtils.SetExtension('ui://bags', 'Texture', {})"), gflua::Error);
}

TEST_F(WindowTest, TheFirstFontThatLoadsIsRegisteredForTheWholeRun) {
  PaneUtils::RegisterFont("Notes");  // a text asset, not a font
  PaneUtils::RegisterFont("Missing");
  // Neither name gave a font, so the place is still open for the next name.
  EXPECT_FALSE(PaneUtils::registerFont()->HasFont());
  Run("PaneUtils.RegisterFont('Sans')");
  auto font = paneui::FontManager::GetFont("Sans");
  ASSERT_TRUE(font && font->HasFont());
  EXPECT_EQ(font, PaneUtils::registerFont());
  // A further name after a success leaves the registered font in place.
  PaneUtils::RegisterFont("Notes");
  EXPECT_EQ(PaneUtils::registerFont()->name, "Sans");
}

TEST_F(WindowTest, TheMainObjectRegistersTheFontsOfItsPreference) {
  // The name that cannot be loaded comes first, so Sans is registered only if the loop goes on
  // after a failure.
  scenix::PlayerPrefs::SetString("RegisterFont", "Missing,Sans");
  auto holder = scenix::GameObject::Create("Launch");
  holder->SetActive(false);  // the main object stays asleep: only its font step runs
  holder->AddComponent<GF::Main>()->RegisterFont();
  EXPECT_TRUE(paneui::FontManager::GetFont("Sans"));
}

struct CodePathCase {
  const char* format;
  const char* expected;  // the first event, or the error
};

class CodePathTest : public WindowTest, public ::testing::WithParamInterface<CodePathCase> {};

TEST_P(CodePathTest, TheModulePathFollowsTheFormat) {
  scenix::LogCapture log;
  PaneManager::SetUICodePath(GetParam().format);
  // One body serves both kinds of case: a usable format leads to events, while a bad one makes
  // Show throw and the expected text is sought in the message. A prefix is enough for the events,
  // since opening a window can record more than one.
  try {
    PaneManager::Show("Login", "LoginWindow", {});
    EXPECT_THAT(Events(), ::testing::StartsWith(GetParam().expected));
  } catch (const std::exception& e) {
    EXPECT_THAT(e.what(), HasSubstr(GetParam().expected));
  }
  // An empty format is logged as an error but still takes effect, which is why Show then asks for
  // the module ''.
  if (std::string(GetParam().format).empty()) {
    EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "SetUICodePath string.IsNullOrEmpty: "));
  }
}

// {0} stands for the package and {1} for the window, so "Mod/{0}_{1}" becomes
// "Mod/Login_LoginWindow". The slash and dot forms reach the same module. {2} has no argument to
// fill it and is rejected.
INSTANTIATE_TEST_SUITE_P(Formats, CodePathTest,
                         ::testing::Values(CodePathCase{"Mod/{0}_{1}", "New ModWindow LoginWindow"},
                                           CodePathCase{"Mod.{0}_{1}", "New ModWindow LoginWindow"},
                                           CodePathCase{"Game/UI/{0}/{1}", "New LoginWindow LoginWindow"},
                                           CodePathCase{"Mod/{2}", "is no format"},
                                           CodePathCase{"", "module '' not found"}));

}  // namespace
}  // namespace ui_test
