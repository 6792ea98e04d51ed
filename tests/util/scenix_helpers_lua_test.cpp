/*
 * Runs the scene helpers from Lua, where the script host registers them as methods on objects and
 * as functions of ScenixUtils and ScenixExtend. Each test evaluates a script whose own asserts do
 * most of the checking and whose final value must be true. Wrong use is checked through the text
 * of the Lua error. The fixture supplies the Lua environment, a scratch directory for stored data
 * and a clock that moves a frame at a time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/scratch_dir.h"
#include "platform/gflua/lua_test_util.h"
#include "scenix/engine.h"
#include "script_host/lua_bindings.h"
#include "util/scenix_utils.h"

namespace {

using ::testing::HasSubstr;

class ScenixHelpersLua : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = scenix::Engine::ResetForTests();
    // The custom data path is a global setting that a script below overwrites, so it is kept here
    // and put back in TearDown.
    saved = GF::Utils::ScenixUtils::CustomDataPath();
    GF::RegisterBindings(env);
    // Gives scripts a path inside the scratch directory, so stored files do not end up in the real
    // data folder.
    env.SetGlobal("store", dir.Path("store"));
  }
  void TearDown() override {
    GF::Utils::ScenixUtils::CustomDataPath() = saved;
    scenix::Engine::ResetForTests();
  }
  // Advances one sixtieth of a second and steps the engine, which is when queued destruction is
  // carried out.
  void Frame() {
    clock->Advance(1.0 / 60);
    scenix::Engine::Get().Step();
  }
  std::shared_ptr<scenix::ManualClock> clock;
  gftest::ScratchDir dir;
  std::string saved;
  gflua::Env env;
};

// SafeAddComponent returns the existing component the second time. Child searches below the object
// while Peer searches below its parent, so a child finds itself by its own name. The mask for "UI"
// and an unknown name is 32, which is 1 << 5, because unknown names add nothing. IsSceneNode is
// true for a GameObject but not for its transform or nil.
TEST_F(ScenixHelpersLua, ExtensionsAreMethodsOfTheObjects) {
  EXPECT_TRUE(gflua_test::Eval(env, R"(
    local U = GF.Utils.ScenixUtils
    local root, child = GameObject("root"), GameObject("child")
    child.transform:SetParentAndScale(root.transform)
    local sprite = child:SafeAddComponent("SpriteRenderer")
    assert(child:SafeAddComponent("SpriteRenderer") == sprite)
    assert(U.Get(root, "child", "SpriteRenderer") == sprite and U.Get(root.transform, "none", "SpriteRenderer") == nil)
    assert(U.Child(root, "child") == child and U.Peer(child.transform, "child") == child and U.Child(nil, "x") == nil)
    local layout = root:SafeAddComponent("RectTransform")
    layout:SetAnchoredPosition(1, 2)
    root.transform:SetPivot(0, 1)
    root:SetSizeDelta(30, 40)
    ScenixExtend.SetScale(root, 2, 2, 2)
    assert(#root:GetComponentsInDirectChildren("SpriteRenderer", true) == 0)
    U.SetObjLayer(root, 5)
    assert(child.layer == 5 and U.GetLayerBynNames({"UI", "nope"}) == 32)
    root:RemoveAllComponent()
    return U.IsSceneNode(root) and not U.IsSceneNode(root.transform) and not U.IsSceneNode(nil)
  )").As<bool>());
}

TEST_F(ScenixHelpersLua, DestroyedObjectsAreNullButStillSceneNodes) {
  gflua_test::Eval(env, "doomed = GameObject('doomed') Object.Destroy(doomed)");
  // Object.Destroy only queues the object, so a frame has to pass before IsNull can report it as
  // gone.
  Frame();
  // The Lua variable still refers to the destroyed object. IsNull looks at whether it is alive,
  // IsSceneNode only at what kind of object it is, so both are true.
  EXPECT_TRUE(gflua_test::Eval(env, R"(
    local U = GF.Utils.ScenixUtils
    return U.IsNull(doomed) and U.IsSceneNode(doomed) and U.IsNull(nil) and not U.IsNull(GameObject("alive"))
  )").As<bool>());
}

// The value "a\0b" checks that strings cross the binding by length and are not cut at the zero
// byte. Appending "x" to a new file gives "\nx", because each appended piece starts with a
// newline.
TEST_F(ScenixHelpersLua, StoresAndTheirErrors) {
  EXPECT_TRUE(gflua_test::Eval(env, R"(
    local U = GF.Utils.ScenixUtils
    U.CustomDataPath = store
    U.SetCustomData("bin", "a\0b")
    U.AppendAllText("log", "x")
    U.SetPlayerData("k", "v")
    return U.GetCustomData("bin") == "a\0b" and U.GetCustomData("log", "") == "\nx"
       and U.GetCustomData("none", "dflt") == "dflt" and U.GetPlayerData("k", "") == "v"
       and U.CustomDataPath == store
  )").As<bool>());
  // A missing key without a default is an error, while the script above got "dflt" for the same
  // key by passing one.
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "GF.Utils.ScenixUtils.GetCustomData('none')"), HasSubstr("no default"));
  // Keys are single file names. One with a parent path is refused before it can reach outside the
  // store.
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "GF.Utils.ScenixUtils.SetCustomData('../x', 'y')"),
              HasSubstr("not a plain file name"));
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "GF.Utils.ScenixUtils.NormalizeTransform(nil)"), HasSubstr("Transform"));
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "GameObject('g'):SafeCopyComponent(GameObject('s'), 'SpriteRenderer')"),
              HasSubstr("has no SpriteRenderer"));
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "GameObject('g'):SafeCopyComponent(nil, 'SpriteRenderer')"),
              HasSubstr("GameObject"));
  // A plain object has no RectTransform, so layout calls on it fail by naming the component they
  // need.
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "GameObject('g').transform:SetPivot(0, 0)"), HasSubstr("RectTransform"));
}

}  // namespace

namespace {

TEST_F(ScenixHelpersLua, LayoutValuesColoursAndAnimationReachLua) {
  // Component types may be given as a name or as the type itself. The blue channel is compared
  // within 1e-6 because a float widened to a Lua number is not exactly 117 / 255. GetModelAnimator
  // returns nil while the child called model has no Animator, and finds it once added.
  EXPECT_TRUE(gflua_test::Eval(env, R"(
    local go = GameObject("panel")
    local rt = go:SafeAddComponent(RectTransform)
    rt.sizeDelta = Vector2(20, 10)
    go.transform:SetAnchoredPositionTR(3, 4)
    assert(go:GetSizeDelta() == Vector2(20, 10) and rt.anchoredPosition == Vector2(3, 4))
    assert(ScenixExtend.GetSizeDelta(go).x == 20 and rt.pivot == Vector2(0.5, 0.5))
    local blue = ScenixExtend.textBlue
    assert(math.abs(blue.r - 117 / 255) < 1e-6 and blue.a == 1 and ScenixExtend.textGold.r == 1)
    local anim = go:AddComponent("Animation")
    local clip = AnimationClip()
    anim:AddClip(clip, "hit")
    anim:GetState("hit").time = 0.5
    anim:ResetAllStateTime()
    assert(anim:GetState("hit").time == 0 and anim.states.Length == 1)
    local model = GameObject("model")
    model.transform.parent = go.transform
    assert(go:GetModelAnimator() == nil)
    local animator = model:AddComponent("Animator")
    return go:GetModelAnimator() == animator and GameObject("x"):GetComponentsInDirectChildren(Transform, true).Length == 0
  )").As<bool>());
  // Flag values compare equal to plain numbers in Lua, Nothing being 4. The setter works both as a
  // camera method and as a ScenixExtend function.
  EXPECT_TRUE(gflua_test::Eval(env, R"(
    local cam = GameObject("cam"):AddComponent(Camera)
    cam:SetClearFlags(CameraClearFlags.SolidColor)
    assert(cam.clearFlags == CameraClearFlags.SolidColor)
    ScenixExtend.SetClearFlags(cam, CameraClearFlags.Nothing)
    return cam.clearFlags == 4
  )").As<bool>());
  // A number that matches no flag is refused instead of being stored in the camera.
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "GameObject('c'):AddComponent(Camera):SetClearFlags(9)"),
              HasSubstr("no CameraClearFlags"));
  // Unlike a model without an Animator, which gives nil, a missing model child is an error.
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "GameObject('none'):GetModelAnimator()"), HasSubstr("model"));
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "GameObject('none'):GetSizeDelta()"), HasSubstr("RectTransform"));
  EXPECT_THAT(gflua_test::LuaErrorOf(env, "GameObject('none'):SafeAddComponent(42)"), HasSubstr("component type"));
}

}  // namespace
