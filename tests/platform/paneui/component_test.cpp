/*
 * Builds widgets from the small Common and Login packages or by hand, then checks the component
 * tree from creation to disposal. The tests cover object creation and its extensions, the order of
 * script and dispose hooks, event delivery, hit testing and the draw walk. Hooks and listeners
 * append to a local list of events, so the order of calls is compared as one sequence. The
 * packages, the extensions, the sound player and the root are shared by the whole process, and the
 * ToolkitTest fixture clears them around each test.
 */
#include <gmock/gmock.h>

#include "paneui/button.h"
#include "paneui/error.h"
#include "paneui/visit.h"
#include "paneui_fixture.h"

namespace paneui_test {
namespace {

using ::testing::ElementsAre;
using paneui::UIButton;
using paneui::UIComponent;
using paneui::UIPackage;

// Gives the names in the order in which the component holds its children, so comparisons check
// order as well as presence.
std::vector<std::string> ChildNames(const UIComponent& component) {
  std::vector<std::string> names;
  for (const auto& child : component.children()) names.push_back(child->name);
  return names;
}

TEST_F(ToolkitTest, ComponentsAreBuiltFromTheirItem) {
  AddBundledPackages();
  auto window = std::dynamic_pointer_cast<UIComponent>(UIPackage::CreateObject("Login", "LoginWindow"));
  ASSERT_TRUE(window);
  EXPECT_EQ(window->width(), 400);
  EXPECT_THAT(ChildNames(*window), ElementsAre("bg", "_btnOk", "_title", "hint"));
  auto ok = std::dynamic_pointer_cast<UIButton>(window->GetChild("_btnOk"));
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->text, "OK");
  EXPECT_EQ(ok->x(), 20);
  EXPECT_EQ(ok->width(), 120);  // the button item's size
  // The package text says "Common/click"; the built button holds the address by ids, package c0
  // followed by item s1.
  EXPECT_EQ(ok->sound, "ui://c0s1");
  auto icon = std::dynamic_pointer_cast<paneui::UIImage>(ok->GetChild("_icon"));
  ASSERT_TRUE(icon && icon->texture);
  // The width comes from the 32 x 16 PNG header that the fixture stores for icon.png, reached
  // through the Common package although Login asked for the button.
  EXPECT_EQ(icon->texture->width, 32);
  EXPECT_FALSE(window->GetChild("hint")->visible());
  EXPECT_EQ(window->GetChild("_title")->text, "Welcome");
  EXPECT_EQ(UIPackage::CreateObject("Common", "click"), nullptr);  // sounds make no object
  EXPECT_EQ(UIPackage::CreateObject("Login", "Missing"), nullptr);
}

TEST_F(ToolkitTest, CreateObjectAsyncHandsOverTheObjectOrNull) {
  AddBundledPackages();
  std::vector<std::shared_ptr<paneui::UIObject>> made;
  auto keep = [&](const std::shared_ptr<paneui::UIObject>& object) { made.push_back(object); };
  UIPackage::CreateObjectAsync("Login", "LoginWindow", keep);
  UIPackage::CreateObjectAsync("Login", "Missing", keep);
  // No frame is run between the requests and this check, so both callbacks must have run by now,
  // in the order of the requests.
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0]->name, "LoginWindow");
  EXPECT_EQ(made[1], nullptr);
}

TEST_F(ToolkitTest, AChildNamingAMissingItemIsLeftOutWithAnError) {
  // Login without Common: its button cannot be made.
  scenix::LogCapture log;
  // Only the description bundle is given, without resources for bg.png. The "bg" child is still
  // expected below, because only a child whose item cannot be found is dropped.
  login = UIPackage::AddPackage(
      Bundle("login_pkg", {{"ui/login_pkg", scenix::AssetType::UIPackage, CompactJson(kLoginPackage)}}));
  auto window = std::dynamic_pointer_cast<UIComponent>(UIPackage::CreateObject("Login", "LoginWindow"));
  ASSERT_TRUE(window);
  EXPECT_THAT(ChildNames(*window), ElementsAre("bg", "_title", "hint"));
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "names the item Common/Button"));
}

TEST_F(ToolkitTest, ExtensionsMakeTheComponentAndItsPeerSeesChildrenThenCtorThenConstruct) {
  AddBundledPackages();
  std::vector<std::string> events;
  int made = 0;
  // The creator captures locals by reference and stays registered until the fixture removes all
  // extensions in TearDown, so nothing may create a LoginWindow after this test body ends.
  paneui::ObjectFactory::SetPackageItemExtension(UIPackage::GetItemURL("Login", "LoginWindow"), [&] {
    ++made;
    auto component = std::make_shared<UIComponent>();
    // The peer has to be attached inside the creator, before the children are built; attached to
    // the finished window it would miss the binds and the Ctor call.
    component->SetLuaPeer(std::make_shared<RecordingPeer>(events));
    component->onConstruct = [&] { events.push_back("constructed"); };
    return component;
  });
  auto window = std::dynamic_pointer_cast<UIComponent>(UIPackage::CreateObject("Login", "LoginWindow"));
  ASSERT_TRUE(window);
  EXPECT_EQ(made, 1);
  // Of the window's four children only those whose names start with an underscore are bound; "bg"
  // and "hint" are not. The button's own "_icon" is absent too, since this peer belongs to the
  // window and not to the button.
  EXPECT_THAT(events, ElementsAre("bind _btnOk", "bind _title", "Ctor LoginWindow", "constructed"));
  auto* peer = dynamic_cast<RecordingPeer*>(window->peer().get());
  EXPECT_EQ(peer->bound.at("_btnOk"), window->GetChild("_btnOk"));

  // The named form of the address works as well; each object gets its own creator call.
  paneui::ObjectFactory::SetPackageItemExtension("ui://Common/Button", [&] {
    ++made;
    return std::make_shared<UIButton>();
  });
  UIPackage::CreateObject("Common", "Button");
  // The window's button was built before this creator was registered, so it did not count: one
  // call for the window and one for this button make 2.
  EXPECT_EQ(made, 2);
}

TEST_F(ToolkitTest, DisposalGoesChildrenFirstThenDtorReleaseAndTheDisposeCallback) {
  std::vector<std::string> events;
  auto parent = std::make_shared<UIComponent>();
  parent->name = "parent";
  auto child = std::make_shared<UIComponent>();
  child->name = "child";
  child->onDispose = [&] { events.push_back("child disposed"); };
  // The child has no peer, so its disposal adds a single event, while the parent adds three: Dtor,
  // release and its callback.
  parent->AddChild(child);
  parent->SetLuaPeer(std::make_shared<RecordingPeer>(events));
  parent->onDispose = [&] { events.push_back("parent disposed"); };
  auto root = paneui::UIRoot::inst();
  root->AddChild(parent);

  // "Dtor" still reaches the peer through the component, and the dispose callback is still set.
  std::vector<bool> seenDuringHooks;
  parent->onConstruct = nullptr;
  // A plain pointer into the peer that the parent owns. It is used only before Dispose, which
  // drops the parent's peer.
  auto* recording = dynamic_cast<RecordingPeer*>(parent->peer().get());
  // Runs inside CallWithComponent, so during "Dtor" it notes whether the component still has its
  // peer.
  recording->onCall = [&] { seenDuringHooks.push_back(parent->peer() != nullptr); };
  // The earlier callback is copied first and captured by value below, because the assignment
  // replaces the member it came from.
  auto disposed = parent->onDispose;
  parent->onDispose = [&, disposed] {
    // Looks at the member while the callback itself is running; it may be cleared only afterwards,
    // which the check for nullptr further down confirms.
    seenDuringHooks.push_back(parent->onDispose != nullptr);
    disposed();
  };
  parent->Dispose();
  EXPECT_THAT(events, ElementsAre("child disposed", "Dtor parent", "release", "parent disposed"));
  EXPECT_THAT(seenDuringHooks, ElementsAre(true, true));
  EXPECT_TRUE(parent->isDisposed() && child->isDisposed());
  EXPECT_EQ(parent->peer(), nullptr);
  EXPECT_EQ(parent->onDispose, nullptr);
  // Disposal also takes the parent out of the root; no RemoveChild call is needed.
  EXPECT_EQ(root->numChildren(), 0);
  parent->Dispose();  // once only
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(ToolkitTest, NamedLookupsSkipChildrenBeingDisposed) {
  auto parent = std::make_shared<UIComponent>();
  auto first = std::make_shared<UIComponent>();
  auto second = std::make_shared<UIComponent>();
  // Both children share one name and "first" was added first, so an ordinary lookup that does not
  // skip it would return "first".
  first->name = second->name = "slot";
  parent->AddChild(first);
  parent->AddChild(second);
  std::shared_ptr<paneui::UIObject> seen;
  // The lookup happens in the middle of the disposal of "first", which is the moment under test;
  // "seen" keeps the answer for the check afterwards.
  first->onDispose = [&] { seen = parent->GetChild("slot"); };
  first->Dispose();
  EXPECT_EQ(seen, second);
}

TEST_F(ToolkitTest, AClickPlaysTheButtonSoundAtFullVolumeThenTellsListenersUntilOneStopsIt) {
  AddBundledPackages();
  auto window = std::dynamic_pointer_cast<UIComponent>(UIPackage::CreateObject("Login", "LoginWindow"));
  auto ok = std::dynamic_pointer_cast<UIButton>(window->GetChild("_btnOk"));
  std::vector<std::string> events;
  ok->AddClickListener([&](const std::shared_ptr<paneui::EventContext>& context) {
    events.push_back(context->type() + " from " + context->sender()->name);
    // Stops the second listener on the same button as well as the window above it, so each click
    // adds exactly one event.
    context->StopPropagation();
  });
  ok->AddClickListener([&](const auto&) { events.push_back("not told"); });
  window->AddEventListener(paneui::events::kClick, [&](const auto&) { events.push_back("window not told"); });

  // Without a sound player the click still reaches its listeners; the missing player is logged once.
  {
    scenix::LogCapture log;
    ok->FireClick();
    // The second click separates a warning given once from one given per click: two events are
    // expected but one warning.
    ok->FireClick();
    EXPECT_EQ(log.Count(scenix::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(scenix::LogLevel::Warning, "no UI sound player"));
  }
  EXPECT_THAT(events, ElementsAre("onClick from _btnOk", "onClick from _btnOk"));

  events.clear();
  // Taken from the Common package so that the player can compare clips by pointer and tell this
  // sound from another.
  const auto click = common->GetItem("click")->audio();
  paneui::Sounds::SetPlayer([&](const std::shared_ptr<scenix::AudioClip>& clip, float volume) {
    events.push_back(std::string(clip == click ? "click" : "other") + " at " + std::to_string(volume));
  });
  ok->FireClick();
  // The sound comes before the listener's event, so a listener that stops the event cannot silence
  // it. std::to_string prints a float with six decimals, hence 1.000000.
  EXPECT_THAT(events, ElementsAre("click at 1.000000", "onClick from _btnOk"));
}

TEST_F(ToolkitTest, TheRootBringsAChildAddedAgainToTheTopAndAnswersTheTouchTarget) {
  auto root = paneui::UIRoot::inst();
  EXPECT_EQ(root->width(), paneui::UIRoot::kDefaultWidth);
  auto back = std::make_shared<UIComponent>();
  back->name = "back";
  back->SetSize(500, 500);
  auto front = std::make_shared<UIComponent>();
  front->name = "front";
  front->SetPosition(100, 100);
  front->SetSize(100, 100);
  auto inner = std::make_shared<paneui::UITextField>();
  inner->name = "inner";
  inner->SetPosition(10, 10);
  inner->SetSize(20, 20);
  front->AddChild(inner);
  root->AddChild(back);
  root->AddChild(front);

  // "inner" starts at 100 + 10 = 110 in root positions and is 20 wide, so it spans 110 to 130 and
  // contains 115. The deepest object under the point is the answer.
  EXPECT_EQ(root->HitTest({115, 115}), inner);
  EXPECT_EQ(inner->LocalToRoot({0, 0}).x, 110);
  // Outside "inner" but inside "front", which spans 100 to 200, so the component itself answers.
  EXPECT_EQ(root->HitTest({150, 150}), front);
  EXPECT_EQ(root->HitTest({50, 50}), back);
  // Outside both children. The root never answers for itself here, so empty space gives null.
  EXPECT_EQ(root->HitTest({900, 600}), nullptr);

  // Adding a child that is already there moves it to the end without a second entry: the count
  // stays 2 and "back" has index 1.
  root->AddChild(back);  // on top now
  EXPECT_EQ(root->numChildren(), 2);
  EXPECT_EQ(root->GetChildAt(1), back);
  EXPECT_EQ(root->HitTest({150, 150}), back);

  back->SetVisible(false);
  EXPECT_EQ(root->HitTest({150, 150}), front);
  // Sorting order goes before the order of adding, and -1 is below the default of "back".
  front->SetSortingOrder(-1);  // drawn below a visible back again
  back->SetVisible(true);
  // "inner" also lies under this point, but its parent is now behind "back", so the whole branch
  // is covered.
  EXPECT_EQ(root->HitTest({115, 115}), back);

  back->MakeFullScreen();
  EXPECT_EQ(back->height(), paneui::UIRoot::kDefaultHeight);
}

// Hit tests keep what they worked out until something that can change the answer changes.
TEST_F(ToolkitTest, TheHitTestSeesEveryChangeMadeSinceTheLastOne) {
  const auto root = paneui::UIRoot::inst();
  auto panel = std::make_shared<UIComponent>();
  panel->SetSize(300, 300);
  root->AddChild(panel);
  // Each box is 100 x 100 at the top of the panel, so only x, the sorting order and visibility
  // decide which box the point hits.
  const auto box = [&](const char* name, float x) {
    auto object = std::make_shared<paneui::UIObject>();
    object->name = name;
    object->SetPosition(x, 0);
    object->SetSize(100, 100);
    panel->AddChild(object);
    return object;
  };
  auto a = box("a", 0);
  auto b = box("b", 50);  // over a from x 50 to 100
  // Declared before the steps because one step creates the object and later steps move and dispose
  // of it through the same reference.
  std::shared_ptr<paneui::UIObject> c;
  const scenix::Vector2 at{60, 50};
  struct Step {
    const char* change;
    std::function<void()> make;
    const char* expected;  // "" for nothing
  };
  // The steps share one panel and build on each other, so their order matters. After "c moved
  // away", c spans 200 to 300; scrolling by -150 brings it to 50 to 150, which covers x 60 again.
  // Shrinking a to 50 wide leaves it short of that point.
  const std::vector<Step> steps = {
      {"nothing", [] {}, "b"},
      {"b hidden", [&] { b->SetVisible(false); }, "a"},
      {"b shown, a sorted above", [&] { b->SetVisible(true); a->SetSortingOrder(1); }, "a"},
      {"b sorted above a", [&] { b->SetSortingOrder(2); }, "b"},
      {"b removed", [&] { panel->RemoveChild(b); }, "a"},
      {"c added at a's order", [&] {
         // c spans 55 to 155 and gets the same sorting order as a; with equal orders, the one
         // added later is on top.
         c = box("c", 55);
         c->SetSortingOrder(1);
       }, "c"},
      {"c moved away", [&] { c->SetPosition(200, 0); }, "a"},
      {"a shrunk", [&] { a->SetSize(50, 100); }, ""},
      {"scrolled", [&] { panel->SetContentOffset({-150, 0}); }, "c"},
      {"c disposed", [&] { c->Dispose(); }, ""},
  };
  for (const auto& step : steps) {
    step.make();
    // One hit test follows every change, so an answer kept from the step before would show up as
    // the old name.
    const auto hit = root->HitTest(at);
    EXPECT_EQ(hit ? hit->name : "", step.expected) << "after: " << step.change;
  }
}

TEST_F(ToolkitTest, TheDrawWalkGoesBackToFrontWithRootPositionsAndSkipsHiddenObjects) {
  AddBundledPackages();
  auto root = paneui::UIRoot::inst();
  auto window = std::dynamic_pointer_cast<paneui::UIComponent>(paneui::UIPackage::CreateObject("Login", "LoginWindow"));
  window->SetPosition(100, 50);
  root->AddChild(window);
  auto overlay = std::make_shared<paneui::UITextField>();
  overlay->name = "overlay";
  overlay->SetSortingOrder(1);  // above the window although added first
  root->AddChild(overlay);
  // Brings the window to the end of the children with its own sorting order; the overlay must
  // still be drawn last because its order is 1.
  root->AddChild(window);

  std::vector<std::string> drawn;
  // Positions arrive already summed along the parents: the button at (20, 200) in a window at
  // (100, 50) is reported at (120, 250). The root itself is not in the expected list.
  paneui::VisitInDrawOrder(*root, [&](const paneui::UIObject& object, scenix::Vector2 at, const paneui::ClipRect&,
                                      scenix::Vector2) {
    drawn.push_back(object.name + "@" + std::to_string(static_cast<int>(at.x)) + "," +
                    std::to_string(static_cast<int>(at.y)));
  });
  // "hint" is hidden; the button's own children follow it.
  EXPECT_THAT(drawn, ::testing::ElementsAre("LoginWindow@100,50", "bg@100,50", "_btnOk@120,250", "_icon@120,250",
                                            "title@120,250", "_title@120,70", "overlay@0,0"));
}

}  // namespace
}  // namespace paneui_test
