#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/scratch_dir.h"
#include "files/errors.h"
#include "scenix/application.h"
#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/geometry.h"
#include "scenix/log.h"
#include "scenix/player_prefs.h"
#include "scenix/rect_transform.h"
#include "scenix/renderer.h"
#include "util/scenix_extend.h"
#include "util/scenix_utils.h"

namespace {

using GF::Utils::ScenixUtils;
using scenix::GameObject;
using scenix::RectTransform;
using scenix::SpriteRenderer;
using scenix::Vector3;

class ScenixHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = scenix::Engine::ResetForTests();
    savedPath = ScenixUtils::CustomDataPath();
    // The directory is named but not created, which lets a test observe whether a write creates
    // it.
    ScenixUtils::CustomDataPath() = dir.Path("CustomData");
  }
  void TearDown() override {
    ScenixUtils::CustomDataPath() = savedPath;
    scenix::Engine::ResetForTests();
  }
  // Queued destruction takes effect in this step. Without it the tree still shows the destroyed
  // children and components.
  void Frame() {
    clock->Advance(1.0 / 60);
    scenix::Engine::Get().Step();
  }
  // root/a/b and root/c, c inactive.
  std::shared_ptr<GameObject> Tree() {
    auto root = GameObject::Create("root");
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b");
    auto c = GameObject::Create("c");
    // The order of a before c matters: the component searches below return what they find in this
    // order.
    a->transform().SetParent(root->transformPtr());
    b->transform().SetParent(a->transformPtr());
    c->transform().SetParent(root->transformPtr());
    // Only c is inactive, so it is the object that tells helpers which skip inactive objects from
    // those that include them.
    c->SetActive(false);
    return root;
  }

  std::shared_ptr<scenix::ManualClock> clock;
  gftest::ScratchDir dir;
  std::string savedPath;
};

TEST_F(ScenixHelpers, AppendAllTextStartsEachPieceWithANewline) {
  ScenixUtils::AppendAllText("log", "a");
  ScenixUtils::AppendAllText("log", "b");
  // An absent text appends nothing at all, not even the newline.
  ScenixUtils::AppendAllText("log", std::nullopt);
  EXPECT_EQ(dir.Read("CustomData/log"), "\na\nb");
  EXPECT_EQ(ScenixUtils::GetCustomData("log", "x"), "\na\nb");
}

TEST_F(ScenixHelpers, CustomDataReplacesDefaultsAndRefusesKeysOutsideTheStore) {
  EXPECT_EQ(ScenixUtils::GetCustomData("save", "fresh"), "fresh");
  EXPECT_THROW(ScenixUtils::GetCustomData("save", std::nullopt), GF::ArgumentError);
  // Storing an absent value does nothing, so the directory is not created either.
  ScenixUtils::SetCustomData("save", std::nullopt);
  EXPECT_FALSE(dir.Exists("CustomData"));
  ScenixUtils::SetCustomData("save", std::string("long old bytes"));
  // The new value is shorter than the old one, so leftover bytes would show. The explicit length 3
  // keeps the zero byte, which a plain literal would cut off at "a".
  ScenixUtils::SetCustomData("save", std::string("a\0b", 3));
  EXPECT_EQ(ScenixUtils::GetCustomData("save", std::nullopt), std::string("a\0b", 3));
  // A key has to be one plain file name. Empty and dot names, both kinds of slash and absolute
  // paths are refused on reading as well as on writing.
  for (const char* key : {"", ".", "..", "../escape", "sub/file", "/etc/passwd", "a\\b"}) {
    EXPECT_THROW(ScenixUtils::SetCustomData(key, std::string("x")), GF::ArgumentError) << key;
    EXPECT_THROW(ScenixUtils::GetCustomData(key, "d"), GF::ArgumentError) << key;
  }
  EXPECT_FALSE(dir.Exists("escape"));
}

TEST_F(ScenixHelpers, PlayerDataGoesThroughThePreferences) {
  EXPECT_EQ(ScenixUtils::GetPlayerData("name", "guest"), "guest");
  ScenixUtils::SetPlayerData("name", "hero");
  EXPECT_EQ(ScenixUtils::GetPlayerData("name", "guest"), "hero");
  EXPECT_EQ(scenix::PlayerPrefs::GetString("name"), "hero");
  ScenixUtils::CleanPlayerData();
  EXPECT_FALSE(scenix::PlayerPrefs::HasKey("name"));
}

TEST_F(ScenixHelpers, ChildAndPeerFollowPaths) {
  auto root = Tree();
  auto& a = *root->transform().Find("a");
  EXPECT_EQ(ScenixUtils::Child(&root->transform(), "a/b")->name(), "b");
  EXPECT_EQ(ScenixUtils::Child(&root->transform(), "nothing"), nullptr);
  // A null start gives null, as a missing path does, so callers can chain lookups without testing
  // first.
  EXPECT_EQ(ScenixUtils::Child(nullptr, "a"), nullptr);
  EXPECT_EQ(ScenixUtils::Peer(&a, "a")->name(), "a");  // itself by its own name
  EXPECT_EQ(ScenixUtils::Peer(&a, "c")->name(), "c");
  EXPECT_EQ(ScenixUtils::Peer(&a, "a/b")->name(), "b");
  EXPECT_EQ(ScenixUtils::Peer(&root->transform(), "root"), nullptr);  // a root has no parent to look below
}

TEST_F(ScenixHelpers, ClearChildDestroysAtTheEndOfTheFrame) {
  auto root = Tree();
  ScenixUtils::ClearChild(&root->transform().Find("a/b")->transform());  // no children: nothing
  ScenixUtils::ClearChild(nullptr);
  ScenixUtils::ClearChild(&root->transform());
  // Both children are still attached because destruction is only queued; the frame below removes
  // them.
  EXPECT_EQ(root->transform().childCount(), 2);
  Frame();
  EXPECT_EQ(root->transform().childCount(), 0);
}

TEST_F(ScenixHelpers, LayersAndTagsReachEveryDescendantInactiveOnesToo) {
  auto root = Tree();
  ScenixUtils::SetObjLayer(root.get(), 8);
  ScenixUtils::SetObjTag(root.get(), "Enemy");
  for (const char* path : {"a", "a/b", "c"}) {
    auto t = root->transform().Find(path);
    EXPECT_EQ(t->gameObject().layer(), 8) << path;
    EXPECT_EQ(t->gameObject().tag(), "Enemy") << path;
  }
  EXPECT_EQ(root->layer(), 8);
  ScenixUtils::SetObjLayer(nullptr, 3);
  scenix::Object::DestroyImmediate(root);
  // The destroyed object still exists in memory through root, but the helper treats it like null
  // and leaves its layer at 8.
  ScenixUtils::SetObjLayer(root.get(), 3);
  EXPECT_EQ(root->layer(), 8);
}

TEST_F(ScenixHelpers, LayerMasksFromNames) {
  scenix::LayerMask::SetLayerName(9, "Unit");
  // Each known name sets the bit of its layer: 1 + 32 + 512 = 545. The unknown name is skipped
  // rather than shifted by a negative index.
  EXPECT_EQ(ScenixUtils::GetLayerBynNames({"Default", "UI", "Unit", "NoSuchLayer"}), (1 << 0) | (1 << 5) | (1 << 9));
  EXPECT_EQ(ScenixUtils::GetLayerBynNames({}), 0);
}

TEST_F(ScenixHelpers, NormalizeTransformResetsScalePositionAndWorldRotation) {
  auto parent = GameObject::Create("parent");
  // The parent is turned so that world and local rotation differ. Resetting only the local
  // rotation would leave the child at 90 degrees in the world and fail the last check.
  parent->transform().set_eulerAngles(Vector3(0, 90, 0));
  auto go = GameObject::Create("go");
  go->transform().SetParent(parent->transformPtr());
  go->transform().set_localScale(Vector3(2, 2, 2));
  go->transform().set_localPosition(Vector3(1, 2, 3));
  go->transform().set_localEulerAngles(Vector3(10, 20, 30));
  ScenixUtils::NormalizeTransform(go->transform());
  EXPECT_EQ(go->transform().localScale(), Vector3::one);
  EXPECT_EQ(go->transform().localPosition(), Vector3::zero);
  EXPECT_EQ(go->transform().eulerAngles(), Vector3::zero);
}

TEST_F(ScenixHelpers, GetAddAndTryAddByRegisteredName) {
  auto root = Tree();
  auto& b = root->transform().Find("a/b")->gameObject();
  auto sprite = b.AddComponent<SpriteRenderer>();
  EXPECT_EQ(ScenixUtils::Get(root.get(), "a/b", "SpriteRenderer"), sprite);
  EXPECT_EQ(ScenixUtils::Get(root.get(), "a/x", "SpriteRenderer"), nullptr);
  EXPECT_EQ(ScenixUtils::Get(nullptr, "a/b", "SpriteRenderer"), nullptr);
  EXPECT_EQ(ScenixUtils::Get(root->transform(), "a/b", "SpriteRenderer"), sprite);
  // The two overloads differ on a missing path: the GameObject pointer form returns null, while
  // the Transform form throws.
  EXPECT_THROW(ScenixUtils::Get(root->transform(), "a/x", "SpriteRenderer"), GF::ArgumentError);
  {
    // An unregistered type name is not thrown but logged as an error, with null as the result. The
    // block ends the capture with it.
    scenix::LogCapture log;
    EXPECT_EQ(ScenixUtils::Get(root.get(), "a/b", "NoSuchType"), nullptr);
    EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "NoSuchType"));
  }

  // TryAddComponent reuses the component that is there. Add, called below, always makes a new one
  // and queues the existing ones of that type for destruction.
  EXPECT_EQ(ScenixUtils::TryAddComponent(b, "SpriteRenderer"), sprite);
  b.AddComponent<SpriteRenderer>();
  auto fresh = ScenixUtils::Add(&b, "SpriteRenderer");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, sprite);
  // Until this frame runs, the two old sprites are still present beside the fresh one.
  Frame();
  auto left = b.GetComponents<SpriteRenderer>();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], fresh);
  EXPECT_EQ(ScenixUtils::Add(nullptr, "SpriteRenderer"), nullptr);
}

TEST_F(ScenixHelpers, RemoveAllComponentKeepsBothTransforms) {
  auto go = GameObject::Create("panel");
  go->AddComponent<RectTransform>();
  go->AddComponent<SpriteRenderer>();
  go->AddComponent<SpriteRenderer>();
  ScenixExtend::RemoveAllComponent(*go);
  Frame();
  // The two left are the Transform each object is created with and the RectTransform; both sprites
  // are gone.
  ASSERT_EQ(go->components().size(), 2u);
  EXPECT_NE(go->GetComponent<RectTransform>(), nullptr);
  EXPECT_EQ(go->GetComponent<SpriteRenderer>(), nullptr);
}

TEST_F(ScenixHelpers, SafeCopyComponentCopiesEveryRegisteredField) {
  auto source = GameObject::Create("source");
  auto original = source->AddComponent<SpriteRenderer>();
  original->color = scenix::Color(0.25f, 0.5f, 0.75f, 1);
  original->sortingOrder = 7;
  original->sortingLayerName = "Units";
  original->flipX = true;
  auto target = GameObject::Create("target");
  auto existing = target->AddComponent<SpriteRenderer>();
  // The target already has a SpriteRenderer, so its fields are overwritten and no second one is
  // added. The object's own name is not part of the copy.
  auto copy = std::dynamic_pointer_cast<SpriteRenderer>(ScenixExtend::SafeCopyComponent(*target, *source, "SpriteRenderer"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy, existing);  // reused
  EXPECT_EQ(copy->color, original->color);
  EXPECT_EQ(copy->sortingOrder, 7);
  EXPECT_EQ(copy->sortingLayerName, "Units");
  EXPECT_TRUE(copy->flipX);
  EXPECT_EQ(target->name(), "target");

  auto layout = source->AddComponent<RectTransform>();
  layout->sizeDelta = scenix::Vector2(30, 40);
  layout->pivot = scenix::Vector2(0, 1);
  // The target has no RectTransform yet, so this call adds one before copying into it.
  auto copiedLayout = std::dynamic_pointer_cast<RectTransform>(ScenixExtend::SafeCopyComponent(*target, *source, "RectTransform"));
  ASSERT_NE(copiedLayout, nullptr);
  EXPECT_EQ(copiedLayout->sizeDelta, scenix::Vector2(30, 40));
  EXPECT_EQ(copiedLayout->pivot, scenix::Vector2(0, 1));

  auto bare = GameObject::Create("bare");
  // Two ways to fail: the source lacks the component, or the type name is not registered.
  EXPECT_THROW(ScenixExtend::SafeCopyComponent(*target, *bare, "SpriteRenderer"), GF::ArgumentError);
  EXPECT_THROW(ScenixExtend::SafeCopyComponent(*target, *source, "Nothing"), GF::ArgumentError);
}

TEST_F(ScenixHelpers, ParentingResetsScale) {
  auto parent = GameObject::Create("parent");
  parent->transform().set_position(Vector3(10, 0, 0));
  parent->transform().set_localScale(Vector3(2, 2, 2));
  auto t = GameObject::Create("t");
  t->transform().set_position(Vector3(12, 0, 0));
  // Parenting first keeps the world position: (12 - 10) / 2 = 1 in the parent's space, which is
  // scaled by 2. Only then is the local scale set to one.
  ScenixExtend::SetParentAndScale(t->transform(), parent->transformPtr());
  EXPECT_EQ(t->transform().localScale(), Vector3::one);
  EXPECT_EQ(t->transform().localPosition(), Vector3(1, 0, 0));  // the world position was kept first
  auto o = GameObject::Create("o");
  o->transform().set_position(Vector3(5, 5, 5));
  // The GameObject form goes further than the Transform form and also moves the object to the
  // parent's origin, so (5, 5, 5) is lost.
  ScenixExtend::SetParentAndScale(o.get(), parent->transformPtr());
  EXPECT_EQ(o->transform().localPosition(), Vector3::zero);
  EXPECT_EQ(o->transform().localScale(), Vector3::one);
  EXPECT_EQ(o->transform().parent(), parent->transformPtr());
  // A null object is ignored.
  ScenixExtend::SetParentAndScale(static_cast<GameObject*>(nullptr), parent->transformPtr());
  ScenixExtend::SetScale(*o, 1, 2, 3);
  EXPECT_EQ(o->transform().localScale(), Vector3(1, 2, 3));
  ScenixExtend::ScaleOne(*o);
  EXPECT_EQ(o->transform().localScale(), Vector3::one);
}

TEST_F(ScenixHelpers, LayoutValuesNeedALayoutTransform) {
  auto panel = GameObject::Create("panel");
  auto layout = panel->AddComponent<RectTransform>();
  ScenixExtend::SetAnchoredPosition(*layout, 3, 4);
  EXPECT_EQ(layout->anchoredPosition, scenix::Vector2(3, 4));
  // The argument is the plain Transform, and the helper finds the RectTransform on the same
  // object. That lookup is what fails for the plain object below.
  ScenixExtend::SetAnchoredPositionTR(panel->transform(), 5, 6);
  EXPECT_EQ(layout->anchoredPosition, scenix::Vector2(5, 6));
  ScenixExtend::SetPivot(panel->transform(), 0, 1);
  EXPECT_EQ(layout->pivot, scenix::Vector2(0, 1));
  ScenixExtend::SetSizeDelta(*panel, 200, 50);
  EXPECT_EQ(ScenixExtend::GetSizeDelta(*panel), scenix::Vector2(200, 50));
  // A scale set through the layout component ends up on the object's transform.
  ScenixExtend::SetScale(*layout, 2, 2, 1);
  EXPECT_EQ(panel->transform().localScale(), Vector3(2, 2, 1));

  auto plain = GameObject::Create("plain");
  EXPECT_THROW(ScenixExtend::SetPivot(plain->transform(), 0, 0), GF::ArgumentError);
  EXPECT_THROW(ScenixExtend::SetAnchoredPositionTR(plain->transform(), 0, 0), GF::ArgumentError);
  EXPECT_THROW(ScenixExtend::GetSizeDelta(*plain), GF::ArgumentError);
}

TEST_F(ScenixHelpers, ComponentsInChildrenWithoutTheFirst) {
  auto root = Tree();
  auto own = root->AddComponent<SpriteRenderer>();
  auto inB = root->transform().Find("a/b")->gameObject().AddComponent<SpriteRenderer>();
  auto inC = root->transform().Find("c")->gameObject().AddComponent<SpriteRenderer>();
  // The search covers the object itself and all levels below it, then drops the first result. Here
  // {own, inB} becomes {inB}; with inactive objects included, {own, inB, inC} becomes {inB, inC}.
  EXPECT_EQ(ScenixExtend::GetComponentsInDirectChildren(*root, "SpriteRenderer", false),
            (std::vector<std::shared_ptr<scenix::Component>>{inB}));
  EXPECT_EQ(ScenixExtend::GetComponentsInDirectChildren(*root, "SpriteRenderer", true),
            (std::vector<std::shared_ptr<scenix::Component>>{inB, inC}));
  // Without one of its own, the first descendant's is the one dropped.
  scenix::Object::DestroyImmediate(own);
  EXPECT_EQ(ScenixExtend::GetComponentsInDirectChildren(*root, "SpriteRenderer", true),
            (std::vector<std::shared_ptr<scenix::Component>>{inC}));
  auto empty = GameObject::Create("empty");
  // With no result at all there is no first one to drop, which is an error rather than an empty
  // list.
  EXPECT_THROW(ScenixExtend::GetComponentsInDirectChildren(*empty, "SpriteRenderer", true), GF::ArgumentError);
}

TEST(ScenixExtendColours, TextColoursAreTheGamesOwn) {
  // The channels are written as fractions of 255 in float arithmetic, since the comparison uses
  // operator== on the colours.
  EXPECT_EQ(ScenixExtend::textBlue, scenix::Color(117 / 255.0f, 225 / 255.0f, 250 / 255.0f, 1));
  EXPECT_EQ(ScenixExtend::textGold, scenix::Color(1, 181 / 255.0f, 99 / 255.0f, 1));
}

TEST_F(ScenixHelpers, CleanUpsLogTheirTimes) {
  scenix::LogCapture log;
  ScenixUtils::MonoGc();
  ScenixUtils::ResourcesUnloadUnusedAssets();
  // Exactly one entry per call is expected, so additional logging inside either helper would break
  // this test.
  ASSERT_EQ(log.Entries().size(), 2u);
  // The time varies from run to run, so only its form is checked; the pattern also admits
  // exponents such as 1e-05.
  EXPECT_THAT(log.Entries()[0].text, ::testing::MatchesRegex("MonoGc! use [0-9.e-]+ ms"));
  EXPECT_THAT(log.Entries()[1].text, ::testing::MatchesRegex("ResourcesUnloadUnusedAssets! use [0-9.e-]+ ms"));
  ScenixUtils::QuitGame();
  // QuitGame only records the request. The test process keeps running and TearDown resets the
  // engine.
  EXPECT_TRUE(scenix::Engine::Get().QuitRequested());
}

}  // namespace

namespace {

TEST_F(ScenixHelpers, AnimationHelpers) {
  auto unit = Tree();
  // The tree has no child called model yet, which is an error. Once it exists without an Animator
  // the answer is null, and an Animator on an object below the model is found too.
  EXPECT_THROW(ScenixExtend::GetModelAnimator(*unit), GF::ArgumentError);
  auto model = GameObject::Create("model");
  model->transform().SetParent(unit->transformPtr());
  EXPECT_EQ(ScenixExtend::GetModelAnimator(*unit), nullptr);
  auto body = GameObject::Create("body");
  body->transform().SetParent(model->transformPtr());
  auto animator = body->AddComponent<scenix::Animator>();
  EXPECT_EQ(ScenixExtend::GetModelAnimator(*unit), animator);

  auto anim = unit->AddComponent<scenix::Animation>();
  auto clip = std::make_shared<scenix::AnimationClip>();
  // One clip is added under two names to show that each name has its own state: the times 0.5 and
  // 0.25 are set separately and both must return to 0.
  anim->AddClip(clip, "a");
  anim->AddClip(clip, "b");
  anim->GetState("a")->time = 0.5f;
  anim->GetState("b")->time = 0.25f;
  ScenixExtend::ResetAllStateTime(*anim);
  EXPECT_EQ(anim->GetState("a")->time, 0.0f);
  EXPECT_EQ(anim->GetState("b")->time, 0.0f);

  auto base = std::make_shared<scenix::RuntimeAnimatorController>();
  auto run = std::make_shared<scenix::AnimationClip>();
  run->set_name("run");
  base->clips = {run};
  scenix::AnimatorOverrideController controller;
  // The controller takes its clip names from this base, so "run" can be overridden and "fly"
  // cannot.
  controller.runtimeAnimatorController = base;
  auto sprint = std::make_shared<scenix::AnimationClip>();
  ScenixExtend::SetOverrideClip(controller, "run", sprint);
  EXPECT_EQ(controller.Get("run"), sprint);
  scenix::LogCapture log;
  // An unknown clip name is reported as a warning and does not throw.
  ScenixExtend::SetOverrideClip(controller, "fly", sprint);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Warning, "no clip named fly"));
}

TEST_F(ScenixHelpers, BaseClassesAreFoundButNotAdded) {
  auto root = Tree();
  root->AddComponent<SpriteRenderer>();
  root->transform().Find("a")->gameObject().AddComponent<SpriteRenderer>();
  // Searching by the base name finds both sprites, and dropping the root's own leaves one.
  EXPECT_EQ(ScenixExtend::GetComponentsInDirectChildren(*root, "Renderer", false).size(), 1u);
  // The root already holds a SpriteRenderer, yet the call throws: a base class name cannot be
  // added, and the derived component is not accepted in its place.
  EXPECT_THROW(ScenixUtils::TryAddComponent(*root, "Renderer"), GF::ArgumentError);
}

}  // namespace

namespace {

TEST_F(ScenixHelpers, ClearFlagsAreTheEnginesOnly) {
  auto go = GameObject::Create("cam");
  auto camera = go->AddComponent<scenix::Camera>();
  EXPECT_EQ(camera->clearFlags, scenix::CameraClearFlags::Skybox);
  ScenixExtend::SetClearFlags(*camera, scenix::CameraClearFlags::Depth);
  EXPECT_EQ(camera->clearFlags, scenix::CameraClearFlags::Depth);
  // The casts make values on either side of the valid range, 5 and 0. The check comes before the
  // assignment, so the camera keeps Depth.
  EXPECT_THROW(ScenixExtend::SetClearFlags(*camera, static_cast<scenix::CameraClearFlags>(5)), GF::ArgumentError);
  EXPECT_THROW(ScenixExtend::SetClearFlags(*camera, static_cast<scenix::CameraClearFlags>(0)), GF::ArgumentError);
  EXPECT_EQ(camera->clearFlags, scenix::CameraClearFlags::Depth);
}

}  // namespace
