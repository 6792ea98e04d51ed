// The scene's data components from Lua: value types, components by type, renderers, effects, text.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "lua_host_fixture.h"
#include "scenix/line_renderer.h"
#include "scenix/shader_property.h"

namespace {

using ::testing::HasSubstr;

class SceneBindings : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    Launch("library");
  }
  // Gives the error raised by the code, or an empty string if there was none. A value returned by
  // the code would be mistaken for the message.
  std::string ErrorOf(const std::string& code) {
    auto results = Env().DoString("local ok, message = pcall(function() " + code + " end) return message");
    return results.empty() || results.front().IsNil() ? "" : results.front().As<std::string>();
  }
  bool True(const std::string& code) { return Eval(code).As<bool>(); }
};

TEST_F(SceneBindings, Vector2AndColorAreValuesLikeVector3) {
  // (1, 2) + (1, 1) is (2, 3), and doubled (4, 6).
  EXPECT_TRUE(True("return (Vector2(1, 2) + Vector2.one) * 2 == Vector2(4, 6)"));
  EXPECT_TRUE(True("return -Vector2.up == Vector2.down and Vector2(3, 4):Magnitude() == 5"));
  // Vector2 offers no Cross, and reading the missing name gives nil and no error.
  EXPECT_TRUE(True("return Vector2.Dot(Vector2.right, Vector2.up) == 0 and Vector2.Cross == nil"));
  EXPECT_EQ(Eval("return tostring(Vector2(1, 2))").As<std::string>(), "(1.00, 2.00)");
  // Leaving out the fourth component gives an opaque colour.
  EXPECT_TRUE(True("return Color(1, 0, 0) == Color.red and Color.red.a == 1 and Color.clear.a == 0"));
  // The factor is clamped to 1, so 2 ends at white and does not overshoot.
  EXPECT_TRUE(True("return Color.Lerp(Color.black, Color.white, 2) == Color.white"));
  // Scaling a colour scales its alpha as well.
  EXPECT_TRUE(True("return Color.white * 0.5 == Color(0.5, 0.5, 0.5, 0.5)"));
}

TEST_F(SceneBindings, ComponentsAreAddedAndFoundByClassOrFullName) {
  // The effect sits on a child object, so that searches on the object itself, downwards and
  // upwards give different answers.
  Env().DoString(R"(
    go = GameObject("Unit")
    line = go:AddComponent(LineRenderer)
    label = go:AddComponent("RichLabel")
    child = GameObject("Fx")
    child.transform:SetParent(go.transform)
    fx = child:AddComponent(ParticleSystem)
  )");
  EXPECT_TRUE(True("return go:GetComponent('LineRenderer') == line and go:GetComponent(LineRenderer) == line"));
  // A component passes the search on to its game object, so the line finds the label beside it.
  EXPECT_TRUE(True("return go:GetComponent(RichLabel) == label and line:GetComponent(RichLabel) == label"));
  // The plain search stays on the object and finds nothing; the one that includes children reaches
  // the effect.
  EXPECT_TRUE(True("return go:GetComponent(ParticleSystem) == nil and go:GetComponentInChildren(ParticleSystem) == fx"));
  EXPECT_TRUE(True("return child:GetComponentInParent(LineRenderer) == line"));
  EXPECT_EQ(Eval("return #go:GetComponentsInChildren('ParticleSystem')").As<int>(), 1);
  // A derived type answers to its base class.
  EXPECT_EQ(Eval("return go:GetComponent('Renderer').positionCount").As<int>(), 0);
  // The three are the transform, the line and the label. The child's effect is not counted.
  EXPECT_TRUE(True("return go:GetComponent(Transform) == go.transform and #go:GetComponents(Component) == 3"));
  // Renderer can be searched for, as above, but as a base class it cannot be added.
  EXPECT_THAT(ErrorOf("go:AddComponent(Renderer)"), HasSubstr("cannot be added"));
  {
    // An unknown name is no Lua error: both calls give nil and the mistake goes to the log. The
    // values tried after this block are no component types at all, and those do raise.
    scenix::LogCapture log;
    EXPECT_TRUE(True("return go:AddComponent('NoSuchType') == nil and go:GetComponent('NoSuchType') == nil"));
    EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "invalid type \"NoSuchType\""));
  }
  EXPECT_THAT(ErrorOf("go:AddComponent(42)"), HasSubstr("component type"));
  // Vector3 is a bound class but not a component, so being a class is not enough.
  EXPECT_THAT(ErrorOf("go:GetComponent(Vector3)"), HasSubstr("component type"));
  EXPECT_THAT(ErrorOf("go:GetComponent()"), HasSubstr("component type"));
}

TEST_F(SceneBindings, LinesTakeLuaSequencesAndMaterialsTakePropertyIds) {
  // Raising positionCount from 2 to 3 makes room for index 2, which has to exist before
  // SetPosition can fill it. The offset is set by id and the scale by name, and both are read back
  // below.
  Env().DoString(R"(
    line = GameObject("Line"):AddComponent(LineRenderer)
    line:SetPositions({ Vector3(1, 0, 0), Vector3(2, 0, 0) })
    line.positionCount = 3
    line:SetPosition(2, Vector3(3, 0, 0))
    local id = Shader.PropertyToID("_MainTex")
    line.material:SetTextureOffset(id, Vector2(0.5, 0))
    line.material:SetTextureScale("_MainTex", Vector2(4, 1))
    line.material.color = Color.green
    line.sortingOrder = 3
  )");
  EXPECT_EQ(Eval("return line:GetPosition(2).x").As<double>(), 3.0);
  // Positions count from 0 here, so [1] is the second point, with x = 2.
  EXPECT_EQ(Eval("return line:GetPositions()[1].x").As<double>(), 2.0);
  EXPECT_TRUE(True("return line.material:GetTextureOffset('_MainTex') == Vector2(0.5, 0)"));
  EXPECT_TRUE(True("return line.material.mainTextureScale == Vector2(4, 1) and line.material.color == Color.green"));
  // With three positions the last index is 2, which makes 3 the first one out of range.
  EXPECT_THAT(ErrorOf("line:GetPosition(3)"), HasSubstr("out of bounds"));
  // An id that belongs to no property is refused and does not create one.
  EXPECT_THAT(ErrorOf("line.material:SetTextureOffset(123456, Vector2.zero)"), HasSubstr("no shader property"));
  // The message counts elements from 1, following the Lua sequence and not the zero-based
  // positions.
  EXPECT_THAT(ErrorOf("line:SetPositions({ Vector3.zero, 'x' })"), HasSubstr("element 2"));
  // Looks at the same line from the host, to show that the script changed the component itself and
  // not a Lua-side copy.
  auto line = scenix::GameObject::Find("Line")->GetComponent<scenix::LineRenderer>();
  EXPECT_EQ(line->sortingOrder, 3);
  // The offset written through `material` in Lua is found in sharedMaterial here, under the id the
  // host gets for the same name.
  EXPECT_EQ(line->sharedMaterial->GetTextureOffset(scenix::Shader::PropertyToID("_MainTex")).x, 0.5f);
}

TEST_F(SceneBindings, EffectsTextAndAnimatorsFromLua) {
  // The components are globals so that later chunks can read them, while `go` stays local to this
  // one.
  Env().DoString(R"(
    local go = GameObject("Tower")
    fx = go:AddComponent(ParticleSystem)
    fx:Stop(true, ParticleSystemStopBehavior.StopEmittingAndClear)
    light = go:AddComponent(Light)
    light.type = LightType.Directional
    light.enabled = false
    text = go:AddComponent(TextMesh)
    text.text = "<b>99</b>"
    label = go:AddComponent(RichLabel)
    label.text = "<color=red>crit</color>"
    anim = go:AddComponent(Animator)
    anim:SetBool("Dead", true)
    anim:Play("Idle")
  )");
  EXPECT_TRUE(True("return fx.isStopped and not fx:IsAlive()"));
  EXPECT_TRUE(True("fx:Play() return fx.isPlaying"));
  // LightType.Directional reads back as the plain number 1.
  EXPECT_TRUE(True("return light.type == 1 and not light.enabled"));
  // TextMesh keeps its tags as text, whereas the RichLabel checked next can give its content with
  // the markup removed.
  EXPECT_EQ(Eval("return text.text").As<std::string>(), "<b>99</b>");
  EXPECT_EQ(Eval("return label:GetParsedText()").As<std::string>(), "crit");
  // No frame has been run, so Play must have switched the state at once.
  EXPECT_TRUE(True("return anim:GetBool('Dead') and anim:GetCurrentAnimatorStateInfo(0):IsName('Idle')"));
}

}  // namespace
