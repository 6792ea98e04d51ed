/*
 * Checks the engine API that Lua scripts see by running Lua text in the "library" fixture game and
 * comparing the Lua results, the captured log or the native state afterwards. Globals set by one
 * chunk stay in the environment, so later Eval calls of the same test build on them. Clock values,
 * deferred destruction and audio playback move on only when Frames steps the manual clock and the
 * engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "lua_host_fixture.h"
#include "scenix/asset_types.h"
#include "scenix/time.h"
#include "shell/main.h"

namespace {

using ::testing::HasSubstr;

class EngineBindings : public LuaHostTest {
 protected:
  void SetUp() override {
    // The base makes the engine, the clock and the host that Launch works on, so it has to run
    // first.
    LuaHostTest::SetUp();
    Launch("library");
  }
  // Runs code in protected mode and answers its error message ("" when it ran).
  std::string ErrorOf(const std::string& code) {
    // The code becomes the body of a function under pcall, so a raised error arrives as the second
    // result. Code that returns a value without raising would show that value as its message.
    auto results = Env().DoString("local ok, message = pcall(function() " + code + " end) return message");
    return results.empty() || results.front().IsNil() ? "" : results.front().As<std::string>();
  }
};

TEST_F(EngineBindings, TimeReadsTheEnginesClocksAndSetsTheScale) {
  // Steps of 0.25 are exact in binary, so the sums can be compared with EXPECT_EQ: four frames
  // give 1.0. The values 0.02 and 0.1 are not exact and need EXPECT_NEAR.
  Frames(4, 0.25);
  EXPECT_EQ(Eval("return Time.time").As<double>(), 1.0);
  EXPECT_EQ(Eval("return Time.deltaTime").As<double>(), 0.25);
  EXPECT_EQ(Eval("return Time.frameCount").As<int>(), 4);
  EXPECT_EQ(Eval("return Time.realtimeSinceStartup").As<double>(), 1.0);
  EXPECT_NEAR(Eval("return Time.fixedDeltaTime").As<double>(), 0.02, 1e-6);
  Env().DoString("Time.timeScale = 0.5");
  Frames(1, 0.25);
  // Only half of the 0.25 s step counts as game time: 1.0 + 0.25 * 0.5 = 1.125. The unscaled delta
  // stays 0.25.
  EXPECT_EQ(Eval("return Time.time").As<double>(), 1.125);
  EXPECT_EQ(Eval("return Time.unscaledDeltaTime").As<double>(), 0.25);
  EXPECT_THAT(ErrorOf("Time.frameCount = 3"), HasSubstr("read-only"));
  // A long frame counts at most maximumDeltaTime of game time.
  Env().DoString("Time.timeScale = 1 Time.maximumDeltaTime = 0.1");
  // Half a second passes on the clock, but the game's delta is cut to the 0.1 set above.
  Frames(1, 0.5);
  EXPECT_NEAR(Eval("return Time.deltaTime").As<double>(), 0.1, 1e-6);
  // Read between frames, so no physics step is under way.
  EXPECT_FALSE(Eval("return Time.inFixedTimeStep").As<bool>());
}

TEST_F(EngineBindings, DebugWritesAnyValueToTheLogAtItsLevel) {
  scenix::LogCapture log;
  Env().DoString(R"(
    Debug.Log("plain")
    Debug.LogWarning(42)
    Debug.LogError(setmetatable({}, { __tostring = function() return "custom" end }))
  )");
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Info, "plain"));
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Warning, "42"));
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "custom"));
  // As print has them: nothing is nil, and a string is all its bytes.
  log.Clear();
  // The raw string hands the backslash and the zero to Lua as they are, and Lua turns them into
  // one zero byte inside its own string.
  Env().DoString(R"(Debug.Log() Debug.Log(nil) Debug.Log("before\0after"))");
  ASSERT_EQ(log.Entries().size(), 3u);
  EXPECT_EQ(log.Entries()[0].text, "nil");
  EXPECT_EQ(log.Entries()[1].text, "nil");
  // The length 12 is 6 + 1 + 5 and must be given, as a std::string built from the bare literal
  // would end at the zero byte.
  EXPECT_EQ(log.Entries()[2].text, std::string("before\0after", 12));
  EXPECT_THAT(ErrorOf("Debug.Log(setmetatable({}, { __tostring = function() error('no text') end }))"),
              HasSubstr("no text"));
  // An error thrown from __tostring in the middle of a log call must leave nothing behind on the
  // Lua stack.
  EXPECT_EQ(lua_gettop(Env().State()), gflua::Env::kBaseStackHeight);
}

TEST_F(EngineBindings, ApplicationNamesThePlatformAndQuits) {
  EXPECT_TRUE(Eval("return Application.platform == RuntimePlatform.LinuxEditor").As<bool>());
  EXPECT_TRUE(Eval("return Application.isEditor").As<bool>());
  // Checked before the call too, so that the request seen afterwards can only come from Quit.
  EXPECT_FALSE(scenix::Engine::Get().QuitRequested());
  Env().DoString("Application.Quit()");
  EXPECT_TRUE(scenix::Engine::Get().QuitRequested());
}

TEST_F(EngineBindings, GameObjectsAndTransformsFromLua) {
  Env().DoString(R"(
    root = GameObject("Root")
    child = GameObject.Create("Child")
    child.transform:SetParent(root.transform)
    child.tag = "Player"
    child.layer = 5
    root.transform.position = Vector3(1, 2, 3)
    child.transform.localPosition = Vector3.New(1, 0, 0)
  )");
  EXPECT_EQ(Eval("return root.transform.childCount").As<int>(), 1);
  EXPECT_EQ(Eval("return root.transform:GetChild(0).gameObject.name").As<std::string>(), "Child");
  EXPECT_EQ(Eval("return root.transform:Find('Child') == child.transform").As<bool>(), true);
  EXPECT_EQ(Eval("return child.transform.parent.gameObject.name").As<std::string>(), "Root");
  // The root has no rotation or scale yet, so the world position is the plain sum (1, 2, 3) + (1,
  // 0, 0).
  EXPECT_EQ(Eval("return tostring(child.transform.position)").As<std::string>(), "(2.00, 2.00, 3.00)");
  EXPECT_TRUE(Eval("return child.transform.position == Vector3(2, 2, 3)").As<bool>());
  EXPECT_TRUE(Eval("return child:CompareTag('Player') and child.layer == 5").As<bool>());
  EXPECT_TRUE(Eval("return GameObject.Find('Root/Child') == child").As<bool>());
  Env().DoString(R"(
    root.transform.eulerAngles = Vector3(0, 90, 0)
    child.transform.localScale = Vector3(2, 2, 2)
  )");
  // A turn of 90 degrees about y takes forward (0, 0, 1) to (1, 0, 0) and right (1, 0, 0) to (0,
  // 0, -1). The child has no turn of its own and follows its parent.
  EXPECT_TRUE(Eval("return child.transform.forward == Vector3(1, 0, 0) and root.transform.right == Vector3(0, 0, -1)")
                  .As<bool>());
  EXPECT_TRUE(Eval("return child.transform.localEulerAngles == Vector3(0, 0, 0) and child.transform.localScale.x == 2")
                  .As<bool>());
  Env().DoString("child.transform:LookAt(child.transform.position + Vector3(0, 0, -5))");
  // Looking down negative z is a world yaw of 180. The parent already gives 90, which leaves 180 -
  // 90 = 90 as the local yaw.
  EXPECT_NEAR(Eval("return child.transform.eulerAngles.y").As<double>(), 180.0, 1e-3);
  EXPECT_NEAR(Eval("return child.transform.localEulerAngles.y").As<double>(), 90.0, 1e-3);
  EXPECT_TRUE(Eval("return child.transform.up == Vector3.up").As<bool>());
  // The root has one child, so index 3 is out of range, and the error has to name the index.
  EXPECT_THAT(ErrorOf("root.transform:GetChild(3)"), HasSubstr("3"));
  {
    scenix::LogCapture log;
    // An invalid layer is reported in the log and raises no Lua error: the chunk runs on and the
    // layer keeps its 5.
    Env().DoString("child.layer = 40");
    EXPECT_EQ(log.Count(scenix::LogLevel::Error), 1);
    EXPECT_EQ(Eval("return child.layer").As<int>(), 5);
  }
  // A number is refused as a whole, while a table is looked into and fails at the field that is no
  // number.
  EXPECT_THAT(ErrorOf("child.transform.position = 5"), HasSubstr("Vector3"));
  EXPECT_THAT(ErrorOf("child.transform.position = { x = 'a' }"), HasSubstr("x is not a number"));

  Env().DoString("child:SetActive(false) child.transform.parent = nil");
  EXPECT_FALSE(Eval("return child.activeSelf").As<bool>());
  EXPECT_EQ(Eval("return root.transform.childCount").As<int>(), 0);
}

TEST_F(EngineBindings, Vector3IsAValueWithArithmetic) {
  EXPECT_EQ(Eval("local v = Vector3(1, 2, 2) return v:Magnitude()").As<double>(), 3.0);
  EXPECT_TRUE(Eval("return (Vector3(1, 1, 1) + Vector3.one) * 2 == Vector3(4, 4, 4)").As<bool>());
  EXPECT_TRUE(Eval("return -Vector3.up == Vector3.down and Vector3.zero ~= Vector3.one").As<bool>());
  // Each read of Vector3.zero gives a value of its own, so writing to one cannot change the
  // constant for other scripts.
  EXPECT_TRUE(Eval("local a = Vector3.zero a.x = 5 return Vector3.zero.x == 0").As<bool>());
  EXPECT_EQ(Eval("return Vector3.Distance(Vector3(0, 0, 0), Vector3(3, 4, 0))").As<double>(), 5.0);
  // A copy: changing what a property gave changes nothing until it is set back.
  Env().DoString("go = GameObject('V') local p = go.transform.position p.x = 9");
  EXPECT_EQ(Eval("return go.transform.position.x").As<double>(), 0.0);
}

TEST_F(EngineBindings, DestroyedObjectsTestAsNull) {
  Env().DoString("doomed = GameObject('Doomed') Object.Destroy(doomed)");
  // Destroy takes effect in the next frame; until then the object does not test as null.
  EXPECT_FALSE(Eval("return CoreExtend.IsNull(doomed)").As<bool>());
  Frames(1);
  EXPECT_TRUE(Eval("return CoreExtend.IsNull(doomed) and CoreExtend.IsNull(nil)").As<bool>());
  // Only nil and destroyed objects count as null, not an empty table or zero.
  EXPECT_FALSE(Eval("return CoreExtend.IsNull({}) or CoreExtend.IsNull(0)").As<bool>());
  EXPECT_THAT(ErrorOf("return doomed.name"), HasSubstr("destroyed"));
}

TEST_F(EngineBindings, TheMainObjectIsReachedThroughItsInstance) {
  auto go = scenix::GameObject::Create("Main");
  // Kept inactive until the flag is set, so that activation finds the component already
  // configured.
  go->SetActive(false);
  auto main = go->AddComponent<GF::Main>();
  main->IsGameUpdate = true;
  go->SetActive(true);
  EXPECT_TRUE(Eval("return GF.Main.Inst.IsGameUpdate").As<bool>());
  Env().DoString("GF.Main.Inst.IsUsedBundle = true");
  EXPECT_TRUE(main->IsUsedBundle);
  EXPECT_EQ(GF::Main::Inst(), main);
}

TEST_F(EngineBindings, AudioSourcesAreAddedAndPlayedFromLua) {
  auto clip = std::make_shared<scenix::AudioClip>();
  clip->length = 0.5f;
  Env().SetGlobal("clip", clip);
  Env().DoString(R"(
    speaker = GameObject("Speaker")
    source = speaker:AddComponent(AudioSource)
    source.playOnAwake = false
    source.clip = clip
    source.volume = 0.5
    source:Play()
  )");
  // The clip lasts 0.5 s: after one step it plays at 0.25, and the second step reaches its end and
  // stops it, with clip and volume kept.
  Frames(1, 0.25);
  EXPECT_TRUE(Eval("return source.isPlaying and source.time == 0.25 and speaker:GetComponent(AudioSource) == source")
                  .As<bool>());
  Frames(1, 0.25);
  EXPECT_TRUE(Eval("return not source.isPlaying and source.clip == clip and source.volume == 0.5").As<bool>());
}

}  // namespace
